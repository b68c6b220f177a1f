#include "console/CommandSender.h"

#include "text/Trim.h"

namespace qmk {

namespace {

std::string TitleToFind(const CommandOptions& options) {
    std::string title = TrimBoth(options.clientTitle);
    return title.empty() ? std::string(kClientTitle) : title;
}

}  // namespace

CommandSender::CommandSender(TSendKeys& keys, Dialogs& dialogs, OptionsSource options)
    : keys_(keys), dialogs_(dialogs), options_(std::move(options)) {}

CommandOutcome CommandSender::SendStuff(std::string_view text) {
    return send(CommandCharacter::Trimmed, {text});
}

CommandOutcome CommandSender::SendCritical(std::string_view text, const std::string& question) {
    if (options_().critical && dialogs_.question("Confirm", question) != Answer::Yes) {
        // A command answered No leaves no trace: no keys, the client is not even brought forward.
        CommandOutcome declined;
        declined.kind = CommandOutcome::Kind::Declined;
        return declined;
    }
    return SendStuff(text);
}

CommandOutcome CommandSender::SendAssembled(const std::vector<std::string>& pieces) {
    std::vector<std::string_view> views(pieces.begin(), pieces.end());
    return send(CommandCharacter::AsItStands, views);
}

CommandOutcome CommandSender::send(CommandCharacter character, const std::vector<std::string_view>& pieces) {
    const CommandOptions options = options_();
    keys_.setKeyDelayMs(options.keyDelayMs);
    keys_.GetWindowHandle(TitleToFind(options));

    const std::string prefix =
        character == CommandCharacter::Trimmed ? TrimBoth(options.commandCharacter) : options.commandCharacter;
    std::vector<std::string_view> all;
    all.push_back(prefix);
    all.insert(all.end(), pieces.begin(), pieces.end());
    if (options.sendEnter) all.push_back("\r");

    std::string line;
    for (std::string_view piece : all) line += piece;
    keys_.PrepareFor(line);

    CommandOutcome outcome;
    outcome.kind = CommandOutcome::Kind::Typed;
    outcome.window = keys_.WindowTitle();
    for (std::string_view piece : all) {
        // Each piece is its own SendKeys call, which brings the client forward again before typing.
        SendResult result = keys_.SendKeys(piece);
        // What arrived, not the piece: a skipped key must not show in the status bar.
        if (piece != "\r") outcome.typed += result.arrived;
        outcome.skipped += result.skipped;
        if (!result.ok) {
            // Stop at the first refusal: in particular no Enter submits half a command.
            outcome.kind = CommandOutcome::Kind::Refused;
            outcome.message = result.error;
            break;
        }
    }
    return report(std::move(outcome));
}

std::string CommandSender::clientTitle() const { return TitleToFind(options_()); }

CommandOutcome CommandSender::report(CommandOutcome outcome) {
    if (reporter_) reporter_(outcome);
    return outcome;
}

}  // namespace qmk
