#pragma once

// The keys of the remote configuration.
namespace Fizzgrove::RemoteKeys {

inline constexpr const char* kCollectPlayDetails = "COLLECT_PLAY_DETAILS";
inline constexpr const char* kCollectPlayDetailsRate = "COLLECT_PLAY_DETAILS_RATE";
inline constexpr const char* kExperimentGroup = "DDD_EXPERIMENT_GROUP";
inline constexpr const char* kActivationRatio = "DDD_ACTIVATION_AT";
// These two are named after what they do to the player's luck, not to the difficulty.
inline constexpr const char* kEasierStep = "DDD_INCREMENT_STEP";
inline constexpr const char* kHarderStep = "DDD_DECREMENT_STEP";
inline constexpr const char* kMaxMagnitude = "DDD_MAX_MAGNITUDE";
inline constexpr const char* kProgressChase = "DDD_PROGRESS_CHASE";

}  // namespace Fizzgrove::RemoteKeys
