#include <CLI/CLI.hpp>

int main(int argc, char** argv) {
  CLI::App app{"Air race: fly an aeroplane through pylon gates against the clock."};
  bool headless = false;
  int frames = 0;
  app.add_flag("--headless", headless, "Run without a window or sound card");
  app.add_option("--frames", frames, "Run this many frames, then exit");
  CLI11_PARSE(app, argc, argv);
  return 0;
}
