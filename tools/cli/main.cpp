/*
 * Dispatches a command line to one of the commands held in a function-local registry, and holds
 * the argument helpers that command bodies share. registerCommand appends to the registry and
 * commands() reads it. main matches argv[1] against each command's name and passes the remaining
 * arguments to that command's run function. A help request, a missing command or an unknown name
 * prints a usage list sorted by name.
 */
#include "Command.h"

#include "models/Catalogue.h"

#include <algorithm>
#include <cstdio>
#include <iostream>

namespace orv::cli {

// A function-local static is built on its first call, whatever order other files' static objects
// are initialised in.
static std::vector<Command>& registry() {
    static std::vector<Command> list;
    return list;
}

// Appends without checking for duplicate names; main runs the first command whose name matches.
bool registerCommand(const Command& command) {
    registry().push_back(command);
    return true;
}

const std::vector<Command>& commands() { return registry(); }

// The loop stops one short of the end, so a name in last place with no value after it is left in
// place and gives false. For example, {"-t","5","x"} with "-t" sets value to "5" and leaves {"x"}.
bool takeOption(Args& args, const std::string& name, std::string& value) {
    for (size_t i = 0; i + 1 < args.size(); ++i) {
        if (args[i] == name) {
            value = args[i + 1];
            args.erase(args.begin() + static_cast<long>(i), args.begin() + static_cast<long>(i) + 2);
            return true;
        }
    }
    return false;
}

bool takeFlag(Args& args, const std::string& name) {
    auto it = std::find(args.begin(), args.end(), name);
    if (it == args.end()) return false;
    args.erase(it);
    return true;
}

// Only one or two decimal digits pass, so stoi can neither throw nor overflow; "7" becomes 7,
// while "123" and "-1" are rejected before conversion.
bool parseCalcType(const std::string& text, int& type) {
    if (text.empty() || text.size() > 2 || text.find_first_not_of("0123456789") != std::string::npos) return false;
    type = std::stoi(text);
    return isValidCalcType(type);
}

int fail(const char* command, const std::string& message) {
    std::cerr << "orvenbeck-cli " << command << ": " << message << "\n";
    return 1;
}

// Text before the first '|' of a usage string is the argument synopsis and the rest is an indented
// description line; with no bar only the synopsis prints. A sorted copy is printed, so the
// registry's own order stays as it was.
static void printUsage(std::ostream& out) {
    out << "orvenbeck-cli: the headless core of Orvenbeck\n\nCommands:\n";
    auto sorted = commands();
    std::sort(sorted.begin(), sorted.end(),
              [](const Command& a, const Command& b) { return std::string(a.name) < b.name; });
    for (const auto& c : sorted) {
        const std::string usage = c.usage;
        const size_t bar = usage.find('|');
        out << "  orvenbeck-cli " << c.name << " " << usage.substr(0, bar) << "\n";
        if (bar != std::string::npos) out << "      " << usage.substr(bar + 1) << "\n";
    }
}

}  // namespace orv::cli

int main(int argc, char** argv) {
    using namespace orv::cli;
    if (argc < 2 || std::string(argv[1]) == "--help" || std::string(argv[1]) == "-h" ||
        std::string(argv[1]) == "help") {
        printUsage(std::cout);
        // No command at all prints usage with status 1, while an explicit help request prints it
        // with 0.
        return argc < 2 ? 1 : 0;
    }
    const std::string name = argv[1];
    for (const auto& c : commands()) {
        if (name == c.name) {
            Args args(argv + 2, argv + argc);
            return c.run(args);
        }
    }
    std::cerr << "orvenbeck-cli: unknown command \"" << name << "\"\n\n";
    printUsage(std::cerr);
    return 1;
}
