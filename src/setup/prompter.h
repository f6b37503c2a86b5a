// How the installer talks to the player: message boxes in the dialogs, standard error when
// it runs unattended.
#pragma once

#include <string_view>

namespace setup {

enum class Icon { Exclamation, Stop, Question, None };

class Prompter {
public:
    virtual ~Prompter() = default;
    // MessageBox with an OK button; texts in UTF-8.
    virtual void message(std::string_view text, std::string_view title, Icon icon) = 0;
    // MessageBox with Yes and No, No the default; true for Yes.
    virtual bool askYesNo(std::string_view text, std::string_view title) = 0;
};

// Writes "title: text" lines to standard error; a question is answered with its default, No.
class StderrPrompter : public Prompter {
public:
    void message(std::string_view text, std::string_view title, Icon icon) override;
    bool askYesNo(std::string_view text, std::string_view title) override;
};

}  // namespace setup
