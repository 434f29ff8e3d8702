#pragma once

#include <map>
#include <span>
#include <vector>

#include "analytics/AppEventTypes.h"
#include "frame/InjectableBehaviour.h"
#include "level/CollectBlockType.h"
#include "play/BoosterType.h"

namespace Fizzgrove {

class Booster;
class InGameUICollectBlock;
struct MapDataCollectBlock;
enum class SpawnStringEffectType;

enum class OrientationType { Portrait, Landscape };

// What every layout of the HUD has: the level, score and move texts, the star gauge, an icon for each goal and the
// booster bar, with their slides, the hint that shakes a booster, and the flight of a bought item.
class InGameUIOrientationVariable : public InjectableBehaviour {
 public:
  static constexpr float textTweenTime = 1.2f;
  static constexpr float throwEffectTime = 1.5f;

  bool IsInit = false;
  OrientationType orientationType = OrientationType::Portrait;
  std::vector<Ref<Booster>> boosterUI;
  std::map<CollectBlockType, Ref<InGameUICollectBlock>> dicCollectObjs;
  Ref<SceneObject> ObjCollectParent, boosterRoot, throwingTarget;
  Ref<Text> TextLevel, TextMoveCount, TextScore;

  virtual void InitUITween();
  virtual void ShowUITween();
  virtual void HideUITween();
  virtual void Reset(std::span<const MapDataCollectBlock> collectBlocks, std::span<const int> starPoint, int gid);
  // The middle of the room left for the board, in the board's world.
  virtual Vec2 GetBoardPosition() const = 0;

  void UpdateStarPoint(int score);
  void UpdateTextBoosterCount();
  void UpdateCollect(CollectBlockType collectBlockType, int count);
  void SetEnableCreateCollectEffect() { enableCreateCollectEffect = true; }
  void ClearGoalEffects();
  // The goal's icon, or the place of all goals for a kind that has none.
  Ref<SceneObject> GetCollectObject(CollectBlockType collectBlockType) const;
  Vec2 GetCollectObjectPosition(CollectBlockType collectBlockType) const;
  // Where a widget is seen, in the board's world.
  static Vec2 GetGameCameraPosition(Ref<SceneObject> obj);

  Routine BuyEffect(SpawnStringEffectType EffectType, Ref<SceneObject> effTargetObject, int NumOfItem,
                    ItemEarnedBy earnedBy, bool gameContinue, Vec2 startPos);
  Routine DoShake(BoosterType boosterType);

  void Configure(const Properties& properties) override;
  void Start() override;
  void Update() override;

 protected:
  // A widget that waits off the screen and slides to its designed place.
  struct Slide {
    Ref<SceneObject> widget;
    Vec2 rest{0};

    void Park(Vec2 offset);
    Tween Return(float delaySeconds, Ease ease) const;
  };

  bool isShowUITween = false;

 private:
  struct StarGauge {
    Ref<SceneObject> marker, fullEffect;
    int score = 0;
  };

  void CreateBoosterButtons();
  void ResetStars(std::span<const int> starPoint);
  void ResetGoals(std::span<const MapDataCollectBlock> collectBlocks);
  void StopShake();
  Routine FlyItem(Ref<SceneObject> effect, Ref<SceneObject> target);
  static void ShowArrival(Ref<SceneObject> target, int count);

  Slide TweenValueBoosterButton, TweenValueOption;
  std::vector<StarGauge> starGauges;
  Ref<Slider> sldGaugeBar;
  float maxScore = 1;
  bool enableCreateCollectEffect = true;
  bool playedShakeBooster = false;
  Ref<SceneObject> shakeBoosterImage;
  Vec2 shakeBoosterOrgPosition{0};
};

}  // namespace Fizzgrove
