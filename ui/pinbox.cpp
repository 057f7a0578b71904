#include "pinbox.h"

#include <QValidator>

namespace {

class OneCharacter : public QValidator {
public:
    using QValidator::QValidator;

    State validate(QString &input, int &) const override
    {
        if (input.size() <= 1)
            return input.isEmpty() || !input.at(0).isSurrogate() ? Acceptable : Invalid;
        return input.size() == 2 && input.at(0).isHighSurrogate() && input.at(1).isLowSurrogate()
                   ? Acceptable
                   : Invalid;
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
