#include "cli/BatchLines.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <set>
#include <utility>
#include <vector>

namespace tintlace {

namespace {

// Keys keep the order of the line, so that messages name options as a command line would.
using Json = nlohmann::ordered_json;

std::string keyName(const std::string& key) {
    return "\"" + key + "\"";
}

// A number as an option reads it: a whole number written with a fraction of zero (2.0, 1e3)
// is that whole number; any other as JSON writes it.
std::string numberText(const Json& value) {
    if (value.is_number_float()) {
        const double number = value.get<double>();
        if (std::trunc(number) == number && std::fabs(number) < 1e15)
            return std::to_string(static_cast<long long>(number));
    }
    return value.dump();
}

// The value a key gives its option: nullopt for false (the key is left out). A text, a name
// or a file is a JSON string; a number would be read back in a form nobody wrote.
std::optional<std::string> valueText(const std::string& key, const Json& value, ArgumentKind kind) {
    if (value.is_boolean()) {
        if (!value.get<bool>())
            return std::nullopt;
        throw BatchUsageError(keyName(key) + " takes a value, not true");
    }
    if (value.is_string())
        return value.get<std::string>();
    if (kind == ArgumentKind::Path || kind == ArgumentKind::Name || kind == ArgumentKind::Text ||
        kind == ArgumentKind::Stops)
        throw BatchUsageError(keyName(key) + " takes a string, not the number " + value.dump());
    return numberText(value);
}

// The keys of one line as the options of one request.
class LineOptions : public OptionReader {
public:
    explicit LineOptions(std::vector<std::pair<std::string, Json>> keys)
        : m_keys(std::move(keys)) {}

    std::optional<std::string> nextOption() override {
        if (m_next >= m_keys.size())
            return std::nullopt;
        m_current = &m_keys[m_next++];
        return "--" + m_current->first;
    }
    bool flagSet(const std::string&) override {
        const auto& [key, value] = *m_current;
        if (!value.is_boolean())
            throw BatchUsageError(keyName(key) + " takes true or false, not " + value.dump());
        return value.get<bool>();
    }
    std::optional<std::string> value(const std::string&, ArgumentKind kind) override {
        return valueText(m_current->first, m_current->second, kind);
    }

private:
    std::vector<std::pair<std::string, Json>> m_keys;
    std::size_t m_next = 0;
    const std::pair<std::string, Json>* m_current = nullptr;
};

// The fault of a line that is no JSON, without the library's prefix:
// "[json.exception.parse_error.101] parse error at line 1, column 6: syntax error ..." becomes
// "not valid JSON at column 6: syntax error ...".
std::string jsonFault(const Json::exception& error) {
    std::string text = error.what();
    if (text.starts_with("[json.exception.")) {
        if (const auto end = text.find("] "); end != std::string::npos)
            text.erase(0, end + 2);
    }
    const std::string where = "parse error at line 1, ";
    if (text.starts_with(where))
        return "not valid JSON at " + text.substr(where.size());
    return "not valid JSON: " + text;
}

} // namespace

void BatchSizeCheck::add(std::string_view bytes) {
    while (!bytes.empty()) {
        // Any byte, a line feed too, starts or continues line m_line: a blank line counts as
        // much as any other, so that no endless run of line feeds is read.
        if (m_line > MaxBatchLines)
            throw BatchUsageError("line " + std::to_string(m_line) +
                                  ": a batch file holds at most " + std::to_string(MaxBatchLines) +
                                  " lines");
        const std::size_t end = std::min(bytes.find('\n'), bytes.size());
        m_lineBytes += end;
        if (m_lineBytes > MaxBatchLineBytes)
            throw BatchUsageError("line " + std::to_string(m_line) +
                                  ": longer than 1 MiB; a line holds one request");
        if (end == bytes.size())
            return;
        ++m_line;
        m_lineBytes = 0;
        bytes.remove_prefix(end + 1);
    }
}

std::optional<BatchLine> parseBatchLine(const std::string& line) {
    if (line.find_first_not_of(" \t\r") == std::string::npos)
        return std::nullopt;
    // The JSON reader would stop at the character and take the line as far as it came.
    if (const auto at = line.find('\0'); at != std::string::npos)
        throw BatchUsageError("holds the character U+0000 at column " + std::to_string(at + 1));

    // The library keeps the last of two equal keys; a line that gives one twice is refused.
    std::set<std::string> keys;
    std::optional<std::string> repeated;
    Json object;
    try {
        object = Json::parse(line, [&](int depth, Json::parse_event_t event, Json& parsed) {
            if (depth == 1 && event == Json::parse_event_t::key && !repeated &&
                !keys.insert(parsed.get<std::string>()).second)
                repeated = parsed.get<std::string>();
            return true;
        });
    } catch (const Json::exception& error) {
        throw BatchUsageError(jsonFault(error));
    }
    if (!object.is_object())
        throw BatchUsageError("a line holds one JSON object, {\"key\": value, ...}, not " +
                              std::string(object.type_name()));
    if (repeated)
        throw BatchUsageError(keyName(*repeated) + " is given twice");

    BatchLine result;
    std::vector<std::pair<std::string, Json>> options;
    for (const auto& [key, value] : object.items()) {
        if (!value.is_boolean() && !value.is_string() && !value.is_number())
            throw BatchUsageError(keyName(key) + " takes true, false, a string or a number, not " +
                                  value.type_name());
        // A command line cannot carry the character, a path would end at it, and so would
        // a message that names the key.
        if (key.find('\0') != std::string::npos)
            throw BatchUsageError("a key holds the character U+0000");
        if (value.is_string() &&
            value.get_ref<const std::string&>().find('\0') != std::string::npos)
            throw BatchUsageError(keyName(key) + " holds the character U+0000");
        if (key == "out")
            result.out = valueText(key, value, ArgumentKind::Path);
        else if (key == "batch" && value != false)
            throw BatchUsageError("a line cannot run another batch file");
        else
            options.emplace_back(key, value);
    }
    LineOptions reader(std::move(options));
    result.request = parseBatchOptions(reader);
    if (result.request.output == BatchOutput::Help)
        throw BatchUsageError("\"help\" makes no output in a batch file");
    if (result.out && result.request.output != BatchOutput::Markup)
        throw BatchUsageError("\"out\" names the file of markup; a picture key names its own");
    if (result.out == StandardOutputName)
        result.out.reset();
    return result;
}

} // namespace tintlace
