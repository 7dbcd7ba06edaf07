#pragma once

#include "base/platform/AppScope.h"
#include "ui/popup/BasePopup.h"
#include "ui/popup/PopupRequest.h"
#include "ui/popup/PopupTypes.h"
#include "ui/view/ObjectList.h"

#include <QHash>
#include <QStringList>

/// The one way to open a dialog:
///
///     PopupFactory::instance()->showPopup(PopupTypes::CONFIRM_POPUP,
///                                         {.message = question, .context = this, .okHandler = [this] { save(); }});
class PopupFactory : public QObject, public Singleton<PopupFactory>
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")

    Q_PROPERTY(ObjectList *popups READ popups CONSTANT)

public:
    template <typename Popup>
    void registerPopup(PopupType<Popup> type)
    {
        m_typesMap[type.key] = [](const QString &message, const std::any &data) {
            auto popup = std::make_unique<Popup>();
            popup->setMessage(message);
            if constexpr (!std::is_same_v<typename Popup::Data, BasePopup::Data>)
                popup->setExtData(data.has_value() ? std::any_cast<typename Popup::Data>(data)
                                                   : typename Popup::Data{});
            return popup.release();
        };
    }

    /// Opens a new dialog above those that are open. Null when no class is registered for the key.
    template <typename Popup>
    Popup *showPopup(PopupType<Popup> type, PopupRequest<typename Popup::Data, typename Popup::Result> request = {})
    {
        return static_cast<Popup *>(showPopup(type.key, std::move(request)));
    }

    /// The same for an opener that cannot see the dialog's class. Its data must still be of the dialog's type.
    template <typename Data = std::any, typename Result = void>
    BasePopup *showPopup(QLatin1StringView key, PopupRequest<Data, Result> request = {})
    {
        std::function<void(const std::any &)> okHandler;
        if (request.okHandler) {
            okHandler = [handler = std::move(request.okHandler)]([[maybe_unused]] const std::any &result) {
                if constexpr (std::is_void_v<Result>)
                    handler();
                else
                    handler(std::any_cast<const Result &>(result));
            };
        }
        return open(key, {request.message, request.modal, std::move(request.extData), request.context,
                          std::move(okHandler), std::move(request.cancelHandler), request.partialOverlay});
    }

    /// The keys that open a dialog.
    QStringList registeredKeys() const { return m_typesMap.keys(); }

    /// Closes every dialog, callout and tip but the message tips. No handler is called.
    void hideAllPopups();
    void centerAllPopups();

    /// The open dialogs, bottom first.
    ObjectList *popups() { return &m_popups; }
    int popupMapLength() const { return m_popups.rowCount(); }

signals:
    /// Whatever else floats above the screens, such as a callout, closes on this.
    void closingAllPopups();

private:
    friend class AppScope;
    PopupFactory();

    BasePopup *open(QLatin1StringView key, PopupRequest<std::any, std::any> request);
    void updateCover();

    QHash<QString, std::function<BasePopup *(const QString &message, const std::any &data)>> m_typesMap;
    ObjectList m_popups{this};
};
