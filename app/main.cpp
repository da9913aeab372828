/*
 * Turns the command line into options and checks them in order: a parse error prints the help to
 * stderr, then help, then version, and otherwise runGame supplies the exit code.
 */
#include <iostream>
#include <string>
#include <vector>

#include "app/CommandLine.hpp"
#include "app/GameApp.hpp"

int main(int argc, char** argv) {
    const std::vector<std::string> args(argv + 1, argv + argc);
    const app::CommandLineResult parsed = app::parseCommandLine(args);
    if (!parsed.error.empty()) {
        std::cerr << "game: " << parsed.error << "\n\n" << app::commandLineHelp();
        return app::kExitUsage;
    }
    if (parsed.options.help) {
        std::cout << app::commandLineHelp();
        return app::kExitOk;
    }
    if (parsed.options.version) {
        std::cout << "game " << PD_VERSION << "\n";
        return app::kExitOk;
    }
    return app::runGame(parsed.options);
}
