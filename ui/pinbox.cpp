#include "pinbox.h"

#include <QValidator>

namespace {

// The length of the first character of text: two UTF-16 units for a
// surrogate pair, else one.
qsizetype FirstCharacter(const QString &text)
{
    return text.size() >= 2 && text.at(0).isHighSurrogate() && text.at(1).isLowSurrogate() ? 2 : 1;
}

class OneCharacter : public QValidator {
public:
    using QValidator::QValidator;

    // Called with the box's text after an edit and the cursor behind what
    // was inserted. A box that already held a character (the cursor is not
    // at the end, or the text still starts with that character) keeps it;
    // an empty or replaced box keeps the first character inserted.
    State validate(QString &input, int &pos) const override
    {
        if (input.isEmpty())
            return Acceptable;
        const qsizetype first = FirstCharacter(input);
        if (first == 1 && input.at(0).isSurrogate())
            return Invalid; // half a character
        if (input.size() == first)
            return Acceptable;
        if (pos < input.size())
            return Invalid;
        input.truncate(first);
        pos = int(first);
        return Acceptable;
    }
};

} // namespace

PinBox::PinBox(QWidget *parent)
    : QLineEdit(parent)
{
    // Two UTF-16 units so that a surrogate pair is never cut in half.
    setMaxLength(2);
    setValidator(new OneCharacter(this));
}
