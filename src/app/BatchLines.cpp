#include "app/BatchLines.h"

#include "app/BatchMode.h"
#include "app/PictureRender.h"
#include "platform/FileSink.h"
#include "platform/PrintableText.h"
#include "platform/UserError.h"

#include <nlohmann/json.hpp>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <iostream>
#include <map>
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

// The value a key gives its option: nullopt for false (the key is left out).
std::optional<std::string> valueText(const std::string& key, const Json& value) {
    if (value.is_boolean()) {
        if (!value.get<bool>())
            return std::nullopt;
        throw BatchUsageError(keyName(key) + " takes a value, not true");
    }
    if (value.is_string())
        return value.get<std::string>();
    return value.dump(); // a number, as written in JSON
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
    std::optional<std::string> value(const std::string&) override {
        return valueText(m_current->first, m_current->second);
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

// The whole batch file; "-" is standard input. Read with plain reads so that a pipe or a
// process substitution (/dev/fd/N) works as well as a file.
std::string readBatchSource(const std::string& path) {
    int fd = STDIN_FILENO;
    if (path != "-") {
        do {
            fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
        } while (fd < 0 && errno == EINTR);
        if (fd < 0)
            throw cannotOpenFileError(path);
    }
    std::string bytes;
    char buffer[65536];
    bool failed = false;
    for (;;) {
        const ssize_t got = ::read(fd, buffer, sizeof buffer);
        if (got < 0 && errno == EINTR)
            continue;
        if (got <= 0) {
            failed = got < 0; // a folder fails here with EISDIR
            break;
        }
        bytes.append(buffer, static_cast<std::size_t>(got));
    }
    if (fd != STDIN_FILENO)
        ::close(fd);
    if (failed)
        throw cannotOpenFileError(path);
    return bytes;
}

// The folder entry a path names, for finding two lines that write the same file: the folder
// with its links, "." and ".." resolved, and the file name. A replaced file is a new entry
// (the temporary is renamed over it), so two names of one file (links) are two targets.
std::string entryOf(const std::string& path) {
    namespace fs = std::filesystem;
    std::error_code error;
    const fs::path absolute = fs::absolute(path, error);
    fs::path folder = fs::weakly_canonical(absolute.parent_path(), error);
    if (error)
        folder = absolute.parent_path().lexically_normal();
    return (folder / absolute.filename()).string();
}

// The file a line writes, if any.
std::optional<std::string> fileOf(const BatchLine& line) {
    if (line.request.output == BatchOutput::Picture)
        return line.request.outputFile;
    return line.out;
}

// Where the lines start: the first start, or a scheme loaded over it, each scheme loaded once.
class StartingPoints {
public:
    explicit StartingPoints(const FontEntryFinder& findFontEntry)
        : m_findFontEntry(findFontEntry), m_firstStart(firstStartDesign()) {}

    const BatchDesign& of(const std::optional<std::string>& scheme) {
        if (!scheme)
            return m_firstStart;
        auto loaded = m_schemes.find(*scheme);
        if (loaded == m_schemes.end())
            loaded = m_schemes.emplace(*scheme, withScheme(m_firstStart, *scheme, m_findFontEntry))
                         .first;
        return loaded->second;
    }

private:
    const FontEntryFinder& m_findFontEntry;
    BatchDesign m_firstStart;
    std::map<std::string, BatchDesign> m_schemes;
};

int refuseLine(int number, const std::exception& error) {
    std::cerr << "tintlace: line " << number << ": " << printableLine(error.what()) << '\n';
    return 2;
}

struct CheckedLine {
    int number;
    BatchLine line;
};

} // namespace

std::optional<BatchLine> parseBatchLine(const std::string& line) {
    if (line.find_first_not_of(" \t\r") == std::string::npos)
        return std::nullopt;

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
        // A command line cannot carry the character, and a path would end at it.
        if (value.is_string() &&
            value.get_ref<const std::string&>().find('\0') != std::string::npos)
            throw BatchUsageError(keyName(key) + " holds the character U+0000");
        if (key == "out")
            result.out = valueText(key, value);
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
    return result;
}

int runBatchFile(const BatchRequest& batch) {
    const std::string source = readBatchSource(batch.batchFile);
    const FontEntryFinder findFontEntry = setUpFonts();
    StartingPoints starts(findFontEntry);
    if (batch.scheme)
        starts.of(batch.scheme); // a bad scheme is the command line's fault, not a line's

    // Every line is checked before anything is written.
    std::vector<CheckedLine> lines;
    std::map<std::string, int> writers; // folder entry -> the line that writes it
    int number = 0;
    for (std::size_t at = 0; at < source.size();) {
        std::size_t end = source.find('\n', at);
        if (end == std::string::npos)
            end = source.size();
        const std::string text = source.substr(at, end - at);
        at = end + 1;
        ++number;
        try {
            std::optional<BatchLine> line = parseBatchLine(text);
            if (!line)
                continue;
            // The line is the run `--scheme S` and its own options: a scheme of its own wins.
            if (!line->request.scheme)
                line->request.scheme = batch.scheme;
            withRequest(starts.of(line->request.scheme), line->request, findFontEntry);
            if (const std::optional<std::string> file = fileOf(*line)) {
                const auto [writer, first] = writers.emplace(entryOf(*file), number);
                if (!first)
                    throw BatchUsageError(*file + " is written by line " +
                                          std::to_string(writer->second) + " too");
            }
            lines.push_back({number, std::move(*line)});
        } catch (const std::exception& error) {
            return refuseLine(number, error);
        }
    }

    // Every output is made before any file is renamed into place or anything is printed.
    StagedFiles files;
    std::string printed;
    for (CheckedLine& checked : lines) {
        const BatchRequest& request = checked.line.request;
        try {
            const BatchDesign made = withRequest(starts.of(request.scheme), request, findFontEntry);
            if (request.output == BatchOutput::Picture) {
                if (request.pictureFormat == PictureFormat::Svg) {
                    const std::string svg = svgOf(made);
                    files.stage(request.outputFile,
                                [&](ByteSink& file) { file.write(svg.data(), svg.size()); });
                    continue;
                }
                Picture picture = pictureOf(made);
                files.stage(request.outputFile, [&](ByteSink& file) {
                    encodePicture(picture, request.pictureFormat, file);
                });
                continue;
            }
            const std::string markup = markupBytes(request, made);
            if (checked.line.out)
                files.stage(*checked.line.out,
                            [&](ByteSink& file) { file.write(markup.data(), markup.size()); });
            else
                printed += markup;
        } catch (const std::exception& error) {
            return refuseLine(checked.number, error);
        }
    }
    files.commit();
    std::cout.write(printed.data(), static_cast<std::streamsize>(printed.size()));
    std::cout.flush();
    return 0;
}

} // namespace tintlace
