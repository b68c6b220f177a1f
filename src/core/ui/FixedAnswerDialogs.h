#pragma once
// Dialogs for runs without a user to ask: messages go nowhere, every question gets the same answer.
#include "ui/Dialogs.h"

namespace qmk {

class FixedAnswerDialogs final : public Dialogs {
public:
    explicit FixedAnswerDialogs(Answer answer) : answer_(answer) {}
    void information(const std::string&, const std::string&) override {}
    void warning(const std::string&, const std::string&) override {}
    Answer question(const std::string&, const std::string&) override { return answer_; }

private:
    Answer answer_;
};

}  // namespace qmk
