/*
 * Walks the option words left to right, writing each value through its option's text pointer. The
 * set of names seen both catches repeats and becomes the result.
 */
#include "app/cli_options.h"

namespace brenvale {

namespace {

std::string* OptionText(const std::string& name, const std::vector<ValueOption>& options) {
    for (const ValueOption& option : options) {
        if (name == option.name) {
            return option.text;
        }
    }
    return nullptr;
}

}  // namespace

std::optional<std::set<std::string>> WalkOptions(const std::vector<std::string>& args,
                                                 const std::vector<ValueOption>& options,
                                                 bool& metric) {
    std::set<std::string> seen;
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& name = args[i];
        // Only names enter the set, since a value is stepped over below: "--width 5 --depth 5" is
        // no repeat.
        if (!seen.insert(name).second) {
            return std::nullopt;
        }
        if (name == "--metric") {
            metric = true;
            continue;
        }
        std::string* text = OptionText(name, options);
        // Texts filled before a failure keep their values.
        if (text == nullptr || i + 1 >= args.size() || args[i + 1].starts_with("--")) {
            return std::nullopt;
        }
        *text = args[++i];
    }
    return seen;
}

}  // namespace brenvale
