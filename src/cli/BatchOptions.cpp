/*
 * Turns the options of one request, read through an OptionReader, into a BatchRequest, and later
 * applies its design settings. parseBatchOptions takes the options in order. Each option is looked
 * up in the option table and its value is checked. Only one option of each group is allowed. The
 * option then either fills the request's own fields through toRequest or waits in settings. After
 * the loop it checks what no single option can: --stops beside a single stop, a missing output,
 * animation options on a still output, and other options beside --batch. withSettings replays the
 * waiting settings onto a Design in the order given.
 */
#include "cli/BatchOptions.h"

#include <algorithm>
#include <map>
#include <string_view>

namespace tintlace {

namespace {

// The words of a command line: a value is the word after its option.
class ArgumentReader : public OptionReader {
public:
    explicit ArgumentReader(const std::vector<std::string>& args) : m_args(args) {}

    // Every word reaches this point as an option name; a word that is no option fails in
    // parseBatchOptions as unknown.
    std::optional<std::string> nextOption() override {
        if (m_next >= m_args.size())
            return std::nullopt;
        return m_args[m_next++];
    }
    // On a command line a flag is set by being there at all, and the next word is never taken as
    // its value.
    bool flagSet(const std::string&) override { return true; }
    // Takes the next word whatever it looks like, so "--text --bold" gives the text "--bold"
    // rather than setting the flag.
    std::optional<std::string> value(const std::string& option, ArgumentKind) override {
        if (m_next >= m_args.size())
            throw BatchUsageError(option + " needs a value");
        return m_args[m_next++];
    }

private:
    // Only a reference: the words must outlive the reader, which parseBatchArguments keeps to by
    // parsing within its own call.
    const std::vector<std::string>& m_args;
    std::size_t m_next = 0;
};

// The message for a second option of a group.
std::string groupConflict(OptionGroup group, const std::string& option) {
    if (group == OptionGroup::Output)
        return option + " cannot be combined with another output option";
    // Lists every option of the group in option-table order, joined by ", ".
    std::string names;
    for (const CommandOption& row : commandOptions())
        if (row.group == group)
            names += (names.empty() ? "--" : ", --") + row.name;
    return "only one of " + names + " may be given";
}

// True when the request's output can show the design's animation.
bool outputMoves(const BatchRequest& request) {
    // Of the pictures only PNG can move; of the markups, those whose format animates; any other
    // output passes here.
    if (request.output == BatchOutput::Picture)
        return request.pictureFormat == PictureFormat::Png;
    return request.output != BatchOutput::Markup || animates(request.markupFormat);
}

// The outputs that can move, as their options: "--png, --web, ... and --ansi".
std::string movingOutputs() {
    std::vector<std::string> names = {"--png"};
    for (const MarkupFormatInfo& format : markupFormats())
        if (animates(format.format))
            names.push_back(std::string("--") + format.option);
    std::string list;
    for (std::size_t i = 0; i < names.size(); ++i)
        list += (i == 0 ? "" : i + 1 == names.size() ? " and " : ", ") + names[i];
    return list;
}

// The option that chose the output, as given: "--bmp".
std::string outputOption(const BatchRequest& request) {
    // Reached only when outputMoves is false, so a picture here is not a PNG.
    if (request.output == BatchOutput::Picture)
        return request.pictureFormat == PictureFormat::Bmp ? "--bmp" : "--svg";
    return std::string("--") + markupFormatInfo(request.markupFormat).option;
}

} // namespace

bool isBatchArguments(const std::vector<std::string>& args) {
    // Any argument at all asks for batch mode; only an empty list returns false.
    return !args.empty();
}

BatchRequest parseBatchArguments(const std::vector<std::string>& args) {
    ArgumentReader reader(args);
    return parseBatchOptions(reader);
}

BatchRequest parseBatchOptions(OptionReader& reader) {
    BatchRequest request;
    // Holds the first option seen of each group: a different option of that group is refused, and
    // the same option repeated is let through.
    std::map<OptionGroup, const CommandOption*> chosen;
    std::optional<std::string> besideBatch; // an option that belongs in a batch file's lines
    while (const std::optional<std::string> name = reader.nextOption()) {
        const CommandOption* option = findCommandOption(*name);
        if (!option)
            throw BatchUsageError("unknown option '" + *name + "' (see tintlace --help)");
        std::optional<OptionValue> value;
        if (option->kind == ArgumentKind::Flag) {
            // A flag the reader reports unset gets no value and so changes nothing.
            if (reader.flagSet(*name))
                value = true;
        } else if (const std::optional<std::string> text = reader.value(*name, option->kind)) {
            value = checkedArgument(*option, *text);
        }
        if (value) {
            if (option->group != OptionGroup::None) {
                const auto [first, added] = chosen.emplace(option->group, option);
                if (!added && first->second != option)
                    throw BatchUsageError(groupConflict(option->group, *name));
            }
            // toRequest options fill the request's own fields; all others wait in settings for
            // withSettings, in the order given.
            if (option->toRequest)
                option->toRequest(request, *value);
            else
                request.settings.push_back({option, *value});
        }
        // Recorded even when the option was unset, so any option other than these two given beside
        // --batch is refused after the loop.
        if (*name != "--batch" && *name != "--scheme")
            besideBatch = *name;
    }
    // Left, Center and Right name stops of a list that --stops replaces whole.
    const auto given = [&request](std::string_view name) {
        return std::any_of(request.settings.begin(), request.settings.end(),
                           [name](const DesignSetting& s) { return s.option->name == name; });
    };
    if (given("stops"))
        for (const char* stop : {"left", "center", "right"})
            if (given(stop))
                throw BatchUsageError(std::string("--") + stop +
                                      " cannot be combined with --stops, which gives every stop");
    if (!chosen.contains(OptionGroup::Output))
        throw BatchUsageError("choose an output: --html, --css, --web, --png FILE, --svg FILE, ... "
                              "(see tintlace --help)");
    // Checked after the loop, because an animation option may come before the option that chooses
    // the output.
    if (!outputMoves(request))
        for (const DesignSetting& setting : request.settings)
            if (setting.option->animationOnly)
                throw BatchUsageError(outputOption(request) + " does not move: --" +
                                      setting.option->name + " is for " + movingOutputs());
    if (request.output == BatchOutput::Lines && besideBatch)
        throw BatchUsageError(*besideBatch + " belongs in the lines of the batch file: beside "
                                             "--batch only --scheme is taken");
    return request;
}

Design withSettings(Design d, const BatchRequest& request, const FontEntryFinder& findFontEntry) {
    // The picture format goes in before any setting is applied.
    if (request.output == BatchOutput::Picture)
        d.picture.format = request.pictureFormat;
    // Where two settings touch the same part of the design, the later one's toDesign runs last.
    for (const DesignSetting& setting : request.settings)
        setting.option->toDesign(d, setting.value, findFontEntry);
    // A frame count or time that nothing would show is a mistake rather than a wish.
    if (!d.animation.on)
        for (const DesignSetting& setting : request.settings)
            if (setting.option->animationOnly && setting.option->kind != ArgumentKind::Flag)
                throw BatchUsageError("--" + setting.option->name +
                                      " is for an animation, which is off: add --animate");
    return d;
}

} // namespace tintlace
