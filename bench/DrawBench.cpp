// The engine's drawing beside the same quads sent straight to SDL, and the allocations of a frame that changes nothing.

#include <SDL.h>
#include <benchmark/benchmark.h>

#include "engine/draw/Texture.h"
#include "engine/system/Window.h"
#include "support/DevServer.h"
#include "support/Driver.h"

using namespace Fizzgrove;

namespace {

// Counted per thread, so StillFrame sees only what its own thread allocates, whatever other
// threads do meanwhile.
thread_local std::int64_t allocations = 0;

class Orbit : public Behaviour {
 public:
  void Start() override { center_ = object()->Position(); }
  void Update() override {
    // The position is worked out from the fixed centre, so errors do not add up from frame to
    // frame. Adding center_.x to the angle puts columns out of step: two that are 45 apart differ
    // by 45 in the angle.
    object()->SetPosition(center_ + Direction(static_cast<float>(Time::Now()) * 90 + center_.x) * 20.0f);
  }

 private:
  Vec2 center_;
};

void BuildScene() {
  RegisterBehaviours<Orbit>();
  // 20 rows of 15 make 300 moving sprites, and 30 outlined texts stand among them. Orbit is
  // registered first because the layout refers to it by name.
  Layouts::Define(R"(<canvas name="BenchScene">
    <repeat var="y" count="20" from="-570" step="60"><repeat var="x" count="15" from="-315" step="45">
      <sprite sprite="board/chip_red" at="{x} {y}" behaviour="Orbit"/></repeat></repeat>
    <repeat var="y" count="30" from="-580" step="40"><text text="Level {y}" outline="3" at="0 {y}"/></repeat></canvas>)");
  Instantiate("BenchScene");
}

void EngineFrame(Window& window) {
  Runtime::Step(Driver::kStep, [&window] {
    window.Draw();
    window.Present();
  });
}

void ThroughTheEngine(benchmark::State& state, Window* window) {
  for ([[maybe_unused]] auto round : state) EngineFrame(*window);
}

void StraightToSdl(benchmark::State& state, Window* window) {
  DrawList list;
  // Filled once before the timing, so the loop sends the same quads every round and pays nothing
  // for gathering them.
  list.Fill();
  std::vector<SDL_Vertex> vertices;
  for (std::size_t first = 0; first < list.Points().size(); first += 4) {
    // A quad's four points become six vertices, the triangles 0 1 2 and 0 2 3, as SDL gets no
    // index list here.
    for (const int corner : {0, 1, 2, 0, 2, 3}) {
      const auto& [position, color, uv] = list.Points()[first + corner];
      vertices.push_back({{position.x, position.y}, {color[0], color[1], color[2], color[3]}, {uv.x, uv.y}});
    }
  }
  for ([[maybe_unused]] auto round : state) {
    SDL_RenderClear(window->Device());
    for (const auto& batch : list.Batches()) {
      // Batches count in points, four to a quad, but the vertices come six to a quad: a batch that
      // starts at point 8 starts at vertex 12.
      SDL_RenderGeometry(window->Device(), batch.texture->Native(), &vertices[batch.first / 4 * 6],
                         static_cast<int>(batch.count / 4 * 6), nullptr, 0);
    }
    window->Present();
  }
}

void StillFrame(benchmark::State& state, Window* window) {
  // The sprites stay disabled afterwards, so a benchmark that needs them moving must run before
  // this one. The untimed frame that follows takes up the change before counting begins.
  for (const auto orbit : Scenes::FindAllOfType<Orbit>()) orbit->SetEnabled(false);
  EngineFrame(*window);
  std::int64_t made = 0;
  for ([[maybe_unused]] auto round : state) {
    const std::int64_t before = allocations;
    // The graphics driver's own allocations, in Present, are not the engine's.
    Runtime::Step(Driver::kStep, [window] { window->Draw(); });
    made += allocations - before;
    window->Present();
  }
  // The sum over all rounds, not an average, so one allocation in a single frame is enough to make
  // it differ from zero.
  state.counters["allocations"] = static_cast<double>(made);
}

}  // namespace

// Replaces the global operator for the whole program. The standard array form calls it too, so
// arrays are counted as well. Memory comes from malloc, which is why both deletes below use free.
void* operator new(std::size_t size) {
  ++allocations;
  return std::malloc(size);
}
void operator delete(void* memory) noexcept { std::free(memory); }
void operator delete(void* memory, std::size_t) noexcept { std::free(memory); }

int main(int argc, char** argv) {
  const TempFolder dataDir;
  Runtime::Start({.dataDir = dataDir.Path(), .settings = {{"screen.scale", "0.75"}, {"screen.vsync", "false"}}});
  Window window("Benchmark");
  BuildScene();
  // Lets the scene start and draw a few times, so that first-frame work stays out of the figures.
  for (int frame = 0; frame < 10; ++frame) EngineFrame(window);

  benchmark::Initialize(&argc, argv);
  // The plus turns the first literal into a plain pointer, so names of different lengths fit one
  // pair type. The order matters: StillFrame stops the sprites and so comes last.
  for (const auto& [name, run] : {std::pair{+"Draw/StraightToSdl", &StraightToSdl},
                                  {"Draw/ThroughTheEngine", ThroughTheEngine},
                                  {"Draw/StillFrame", StillFrame}}) {
    benchmark::RegisterBenchmark(name, run, &window)->UseRealTime()->MinTime(2)->Unit(benchmark::kMillisecond);
  }
  benchmark::RunSpecifiedBenchmarks();
  Files::Flush();
}
