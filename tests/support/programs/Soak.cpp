// Lets the bot play the shipped levels over many seeds, each play in a process of its own.

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/wait.h>
#include <unistd.h>

#include <CLI/CLI.hpp>
#include <cstring>
#include <fstream>
#include <thread>

#include "support/DevServer.h"
#include "support/Trial.h"

using namespace Fizzgrove;

namespace {

constexpr int kLevelsPerEpisode = 20;

// It lies in memory that the processes share, so that the child fills in the outcome.
struct Play {
  int level = 0;
  int seed = 0;
  Trial trial;
  Trial::Result result;
  // An array rather than a string, whose text could lie in the child's own heap, where the parent
  // cannot read it. The same holds for any field added here: it must keep its value in place. An
  // empty text means that the play has not failed.
  std::array<char, 600> failure{};

  bool Failed() const { return failure[0] != 0; }
  // Copies at most 599 characters, so the last byte stays zero and the text can be printed as a C
  // string.
  void Fail(std::string_view why) { why.copy(failure.data(), failure.size() - 1); }
};

// "3,10-12" is 3, 10, 11 and 12. Empty when the text is no such list.
std::vector<int> NumbersOf(const std::string& list) {
  std::vector<int> numbers;
  for (const std::string& item : Strings::Split(list, ',')) {
    const auto ends = Strings::Split(item, '-');
    if (ends.empty() || ends.size() > 2) return {};
    // A single number is its own range: "7" has one end, which is both front and back.
    const std::optional<int> first = Strings::ToInt(ends.front()), last = Strings::ToInt(ends.back());
    // One bad item, such as "12-10", makes the whole list empty, which the option check reports as
    // an error.
    if (!first || !last || *first > *last) return {};
    for (int number = *first; number <= *last; ++number) numbers.push_back(number);
  }
  return numbers;
}

// The options that replay a play on its own.
std::string FlagsOf(const Play& play) {
  // Reads the choices stored with the play, after any draw, so a play from a mixed run is replayed
  // by these flags without --mixed.
  const Trial& trial = play.trial;
  std::string flags = fmt::format("--levels {} --seeds {}", play.level, play.seed);
  for (const auto& [isSet, flag] : {std::pair{trial.reckless, "--random"},
                                    {trial.partyTime, "--party-time"},
                                    {trial.trophy, "--trophy"},
                                    {trial.skipBonus, "--skip-bonus"}}) {
    if (isSet) flags += std::string(" ") + flag;
  }
  if (trial.moves) flags += fmt::format(" --moves {}", *trial.moves);
  return flags;
}

// Half of the plays make random moves and use boosters, one in four has party time and one in four the trophy
// challenge's moves, each drawn from the play's level and seed, so that the same options replay it.
Trial Mixed(Trial trial, int level, int seed) {
  // Multiplying the level keeps pairs apart: level 1 with seed 2 starts from 1000005, level 2 with
  // seed 1 from 2000007. The three draws come from one stream, so changing their order would
  // change what a given pair plays.
  Random draw(static_cast<std::uint64_t>(level) * 1000003u + static_cast<std::uint64_t>(seed));
  trial.reckless = draw.Value() < 0.5f;
  trial.partyTime = draw.Value() < 0.25f;
  trial.trophy = draw.Value() < 0.25f;
  return trial;
}

// Lays out the plays level by level: with three seeds, the second level's third seed is at index
// 5. The span does not own the memory, which stays mapped until the process ends.
std::span<Play> SharedPlays(const Trial& trial, bool mixed, const std::vector<int>& levels,
                            const std::vector<int>& seeds) {
  const size_t count = levels.size() * seeds.size();
  // Shared and mapped before any fork, so what a child writes here is seen by the parent. A
  // private mapping would give each child its own copy.
  void* memory = mmap(nullptr, count * sizeof(Play), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
  if (memory == MAP_FAILED) throw std::bad_alloc();
  Play* next = static_cast<Play*>(memory);
  for (const int level : levels) {
    for (const int seed : seeds) {
      new (next++) Play{.level = level, .seed = seed, .trial = mixed ? Mixed(trial, level, seed) : trial, .result = {}};
    }
  }
  return {static_cast<Play*>(memory), count};
}

[[noreturn]] void PlayAndExit(Play& play, const TempFolder& dataDir, const std::string& shot) {
  Log::SetThreshold(Severity::Warning);
  // A board that stays busy far longer than any effect takes fails the play, even if it comes to rest later.
  Log::AddListener([&play](Severity severity, std::string_view line) {
    // Only the first such warning is kept, as it lies closest to the cause.
    if (severity == Severity::Warning && line.find("has not come to rest") != line.npos && !play.Failed()) {
      play.Fail(line);
    }
  });
  Driver game;
  game.options.dataDir = dataDir.Path();
  game.options.seed = static_cast<std::uint64_t>(play.seed);
  Trial trial = play.trial;
  trial.level = play.level;
  try {
    play.result = trial.Play(game);
  } catch (const std::exception& error) {
    play.Fail(error.what());
  }
  if (!shot.empty()) game.Shot(shot);
  Files::Flush();
  // Leaves without unwinding the stack. Returning would destroy the child's copies of the
  // temporary folders of other plays, which may still be running. The status is 0 even for a
  // failed play, since its reason is already in the shared memory; PlayAll takes any other status
  // as a crash.
  _exit(0);
}

void ShowProgress(size_t done, size_t total, int failures) {
  constexpr size_t kLinesInALog = 20;
  const bool isTerminal = isatty(STDERR_FILENO);
  // In a log, a line appears only when another twentieth is done. Of 100 plays, the 5th prints, as
  // 5 * 20 / 100 is 1 and 4 * 20 / 100 is 0; the 6th does not, as both sides give 1. The count
  // must be at least 1, for it is unsigned and one is taken off.
  if (!isTerminal && done * kLinesInALog / total == (done - 1) * kLinesInALog / total) return;
  fmt::print(stderr, "{} of {} plays, {} failed{}", done, total, failures, isTerminal && done < total ? '\r' : '\n');
}

// Starts children until the given number are running, then waits for one to end before it starts
// another. The loop ends when each play has been collected, not when the last has been started.
void PlayAll(std::span<Play> plays, size_t jobs, const std::string& shot) {
  struct Job {
    Play* play;
    std::unique_ptr<TempFolder> dataDir;
  };
  std::map<pid_t, Job> running;
  int failures = 0;
  for (size_t started = 0, done = 0; done < plays.size();) {
    if (started < plays.size() && running.size() < jobs) {
      // The folder is made before the fork, so the parent owns it and keeps it until the child has
      // ended.
      Job job{&plays[started++], std::make_unique<TempFolder>()};
      const pid_t child = fork();
      if (child < 0) throw std::runtime_error("Cannot start a process");
      // Only a replay shows the game's log.
      if (child == 0 && plays.size() > 1) dup2(open("/dev/null", O_WRONLY), STDERR_FILENO);
      // The child never gets past this call, so the lines below run in the parent alone.
      if (child == 0) PlayAndExit(*job.play, *job.dataDir, shot);
      running.emplace(child, std::move(job));
      continue;
    }
    int status = 0;
    // Whichever child ends first is taken out of the map, and its folder goes at the end of this
    // round. A pid that is not in the map, such as the -1 of an interrupted wait, gives an empty
    // node.
    const auto ended = running.extract(wait(&status));
    if (!ended) continue;
    Play& play = *ended.mapped().play;
    // A reason that the child wrote itself is kept, as it says more than the signal's name.
    if (status != 0 && !play.Failed()) play.Fail(WIFSIGNALED(status) ? strsignal(WTERMSIG(status)) : "exited early");
    failures += play.Failed();
    ShowProgress(++done, plays.size(), failures);
  }
}

void PrintRow(const std::string& name, const std::vector<const Play*>& plays) {
  int wins = 0, movesLeft = 0;
  std::array<int, 4> stars{};
  for (const Play* play : plays) {
    wins += play->result.won;
    movesLeft += play->result.movesLeft;
    // Plays without a star are counted at index 0, which is not printed. A number above three
    // throws.
    ++stars.at(play->result.stars);
  }
  // The list is never empty, since Report makes one only by adding a play to it. The wins can be
  // zero, and then the average reads 0.0.
  fmt::print("{:<10} {:>6} {:>4.0f}% {:>11.1f} {:>7} {:>7} {:>7}\n", name, plays.size(),
             100.0 * wins / static_cast<double>(plays.size()), wins > 0 ? 1.0 * movesLeft / wins : 0.0, stars[1],
             stars[2], stars[3]);
}

// Whether every play was sound.
bool Report(std::span<const Play> plays) {
  std::map<int, std::vector<const Play*>> levels, episodes;
  for (const Play& play : plays) {
    levels[play.level].push_back(&play);
    // Levels count from 1, so level 20 gives 19 / 20 + 1, episode 1, and level 21 gives episode 2.
    episodes[(play.level - 1) / kLevelsPerEpisode + 1].push_back(&play);
  }
  fmt::print("{:<10} {:>6} {:>5} {:>11} {:>7} {:>7} {:>7}\n", "", "plays", "won", "moves left", "1 star", "2 stars",
             "3 stars");
  for (const auto& [level, own] : levels) PrintRow(fmt::format("level {}", level), own);
  for (const auto& [episode, own] : episodes) PrintRow(fmt::format("episode {}", episode), own);
  for (const Play& play : plays) {
    if (play.Failed()) fmt::print("FAILED {}: {}\n", FlagsOf(play), play.failure.data());
  }
  return std::ranges::none_of(plays, &Play::Failed);
}

void WriteCsv(std::span<const Play> plays, const std::string& path) {
  std::ofstream file(path);
  file << "level,seed,random,party_time,trophy,failed,won,moves_used,moves_left,score,stars\n";
  for (const Play& play : plays) {
    // Bound by position, so the names must follow the order of the fields in Trial::Result.
    const auto& [won, movesUsed, movesLeft, score, stars] = play.result;
    file << fmt::format("{},{},{:d},{:d},{:d},{:d},{:d},{},{},{},{}\n", play.level, play.seed, play.trial.reckless,
                        play.trial.partyTime, play.trial.trophy, play.Failed(), won, movesUsed, movesLeft, score,
                        stars);
  }
  // A file that could not be opened leaves the stream failed, so this one check covers opening and
  // writing.
  if (!file.flush()) throw std::runtime_error("Cannot write " + path);
}

}  // namespace

int main(int argc, char** argv) {
  Trial trial;
  std::string levels = fmt::format("1-{}", ShippedLevelCount()), seeds = "1-30", csv, shot;
  size_t jobs = std::max(std::thread::hardware_concurrency(), 1u);
  // CLI11 takes an empty text from a check as approval and any other as the error to show.
  const auto isList = [](const std::string& text) { return NumbersOf(text).empty() ? "not a list like 3,10-12" : ""; };

  CLI::App commandLine(
      "Lets the bot play the levels. To replay a failure, add its level and seed to the same options.");
  commandLine.add_option("--levels", levels, "As 3,10-12")->check(isList)->capture_default_str();
  commandLine.add_option("--seeds", seeds, "One play of each level for each")->check(isList)->capture_default_str();
  commandLine.add_option("--jobs", jobs, "Plays at a time")->check(CLI::PositiveNumber)->capture_default_str();
  commandLine.add_flag("--random", trial.reckless, "Plays random moves and boosters");
  commandLine.add_flag("--party-time", trial.partyTime, "With three moves fewer");
  commandLine.add_flag("--trophy", trial.trophy, "With the trophy challenge's moves");
  bool mixed = false;
  commandLine.add_flag("--mixed", mixed,
                       "Draws random moves, party time and the trophy's moves for each play, in place of the three");
  commandLine.add_option("--moves", trial.moves, "In place of each level's own, to learn how many it needs");
  commandLine.add_flag("--skip-bonus", trial.skipBonus, "Ends a play before the end bonus and its score");
  commandLine.add_option("--csv", csv, "Writes a line for each play to this file");
  commandLine.add_option("--shot", shot, "Saves the last screen of a replay as this PNG");
  CLI11_PARSE(commandLine, argc, argv);

  try {
    const std::span<Play> plays = SharedPlays(trial, mixed, NumbersOf(levels), NumbersOf(seeds));
    PlayAll(plays, jobs, shot);
    const bool isSound = Report(plays);
    // Written before the status is returned, so a run with failed plays leaves its table too.
    if (!csv.empty()) WriteCsv(plays, csv);
    return isSound ? 0 : 1;
  } catch (const std::exception& error) {
    fmt::print(stderr, "{}\n", error.what());
    return 1;
  }
}
