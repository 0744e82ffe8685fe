// The game binary: reads the command line and runs the game until the player quits.
#include <cstdio>
#include <string>
#include <vector>

#include "app/GameApp.h"

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    auto parsed = game::ParseOptions(args);
    if (!parsed.error.empty()) {
        std::fprintf(stderr, "%s\n\n%s", parsed.error.c_str(), game::UsageText());
        return 2;
    }
    if (parsed.showHelp) {
        std::fputs(game::UsageText(), stdout);
        return 0;
    }
    game::GameApp app(std::move(parsed.options));
    if (!app.Start()) return 1;
    return app.Run();
}
