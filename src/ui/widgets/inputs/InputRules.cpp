/*
 * Empties text fields in a way that their handlers notice, and picks the colour for a password's
 * strength.
 */
#include "ui/widgets/inputs/InputRules.h"

#include "base/consts/AppConsts.h"
#include "base/util/PasswordUtils.h"

#include <algorithm>
#include <array>

bool InputRules::hasClearButtons()
{
    return AppConsts::IS_ANDROID();
}

void InputRules::clear(QQuickItem *field)
{
    QMetaObject::invokeMethod(field, "clear");
    // Clearing from code does not count as a user's edit in Qt, so the signal is raised by hand.
    QMetaObject::invokeMethod(field, "textEdited");
}

void InputRules::clearPlaceholder(QQuickItem *field)
{
    if (field->property("text") == PasswordUtils::DUMMY_PASSWORD)
        clear(field);
}

QColor InputRules::colorOfLevel(int passwordStrength)
{
    constexpr std::array colors{Qt::white, Qt::red, Qt::yellow, Qt::green};
    // A strength outside the range takes the colour of the nearer end.
    return colors.at(std::clamp(passwordStrength, PasswordUtils::NO_PASSWORD, PasswordUtils::PASSWORD_STRENGTH_STRONG));
}
