#pragma once
// Subcommands of orvenbeck-cli register themselves here; main() dispatches.
#include <string>
#include <vector>

namespace orv::cli {

using Args = std::vector<std::string>;

struct Command {
    const char* name;
    const char* usage;   // "ARGUMENTS|what it does"
    int (*run)(const Args& args);
};

bool registerCommand(const Command& command);
const std::vector<Command>& commands();

// Small helpers shared by the subcommands.
// Takes "--name VALUE" out of args; returns false when absent.
bool takeOption(Args& args, const std::string& name, std::string& value);
// Takes a bare "--name" flag out of args.
bool takeFlag(Args& args, const std::string& name);
// A calculator type argument: a decimal number 0..30.
bool parseCalcType(const std::string& text, int& type);
// Prints "orvenbeck-cli NAME: message" to stderr and returns exit code 1.
int fail(const char* command, const std::string& message);

}  // namespace orv::cli

#define ORV_CLI_CONCAT2(a, b) a##b
#define ORV_CLI_CONCAT(a, b) ORV_CLI_CONCAT2(a, b)
#define ORV_CLI_COMMAND(NAME, USAGE, FN) \
    static const bool ORV_CLI_CONCAT(orvCliRegistered_, __LINE__) = \
        ::orv::cli::registerCommand({NAME, USAGE, FN})
