#pragma once

#include "features/resources/module/ModuleEngine.h"
#include "ui/popup/BasePopup.h"

#include <QPointer>

/// Shows the interactive module of the selected module resource. The resource counts as done a second after the
/// module has loaded, and again when the dialog is closed by its close icon.
class ModulePopup : public BasePopup
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")

    /// False while the module loads and when it cannot be shown.
    Q_PROPERTY(bool loaded READ isLoaded NOTIFY loadedChanged)
    Q_PROPERTY(bool loading READ isLoading NOTIFY loadedChanged)
    Q_PROPERTY(QString title READ title CONSTANT)

public:
    static constexpr std::chrono::milliseconds DONE_DELAY{1000};

    ModulePopup();

    bool isLoaded() const { return m_module != nullptr; }
    bool isLoading() const { return m_loading; }
    QString title() const { return m_title; }

    /// The item that the module fills.
    Q_INVOKABLE void setHolder(QQuickItem *holder);
    Q_INVOKABLE void onCloseIconClick();

signals:
    void loadedChanged();

protected:
    void onOpen() override;

private:
    void show(const QByteArray &document);
    void onLoaded(QQuickItem *module);
    void onFailed(const QString &reason);
    void fit();

    int m_resourceId = 0;
    QUrl m_url;
    QString m_title;
    ModuleEngine m_engine;
    QPointer<QQuickItem> m_holder;
    QPointer<QQuickItem> m_module;
    bool m_loading = false;
};
