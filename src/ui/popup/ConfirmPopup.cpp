/*
 * Chooses the string keys of the two buttons from the type, with "Ok" and "Cancel" wherever a type
 * has no wording of its own.
 */
#include "ui/popup/ConfirmPopup.h"

void ConfirmPopup::setPopupType(Type type)
{
    m_popupType = type;
    emit popupTypeChanged();
}

QString ConfirmPopup::getYesLabel() const
{
    if (m_popupType == YES_NO)
        return "CapitalYes";
    return m_popupType == TRY_AGAIN_CANCEL ? "TryAgain" : "Ok";
}

QString ConfirmPopup::getNoLabel() const
{
    return m_popupType == YES_NO ? "CapitalNo" : "Cancel";
}
