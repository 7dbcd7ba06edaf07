/*
 * Downloads the document of the selected module, has the engine build it and fits the resulting
 * item into the holder. The constructor copies what it needs from the selection, onOpen starts the
 * request, and show passes the body to the engine, whose answer ends in onLoaded or onFailed. The
 * holder and the module may arrive in either order, because both paths call fit, which acts only
 * once it has the two.
 */
#include "features/resources/module/ModulePopup.h"

#include "base/platform/Timer.h"
#include "base/util/Logger.h"
#include "features/resources/controller/WendrelController.h"
#include "features/resources/module/ModuleOrigins.h"
#include "session/net/HttpClient.h"

ModulePopup::ModulePopup()
    : m_engine(ModuleOrigins::trusted())
{
    if (const auto &module = WendrelModel::instance()->selectedModule()) {
        m_resourceId = module->resourceId;
        m_url = QUrl(module->swfUrl);
        m_title = module->iconHeader;
    }
}

void ModulePopup::onOpen()
{
    // Without a selected module m_url is still empty and fails this test too, so no request is
    // sent.
    if (!ModuleOrigins::isTrusted(m_url)) {
        Logger::logError("The module is not loaded from an untrusted address");
        return;
    }
    m_loading = true;
    HttpClient::instance()->get(m_url, this, [this](const HttpResponse &response) {
        if (response.ok)
            show(response.body);
        else
            onFailed("The module could not be loaded: " + response.error);
    });
}

void ModulePopup::show(const QByteArray &document)
{
    m_engine.create(document, m_url, [this](QQuickItem *module, const QString &error) {
        if (module)
            onLoaded(module);
        else
            onFailed("The module could not be shown: " + error);
    });
}

void ModulePopup::onFailed(const QString &reason)
{
    Logger::logError(reason);
    // The loaded and loading properties share one signal, so the flag is cleared before it goes
    // out.
    m_loading = false;
    emit loadedChanged();
}

void ModulePopup::onLoaded(QQuickItem *module)
{
    m_module = module;
    m_loading = false;
    fit();
    emit loadedChanged();

    WendrelController *controller = WendrelController::instance();
    // The callback captures the id by value and hangs on the session's context, not on this popup,
    // so closing the popup within the delay does not cancel it.
    Timer::singleShot(DONE_DELAY, controller->sessionContext(),
                      [controller, id = m_resourceId] { controller->resourceDone(id, false); });
}

void ModulePopup::setHolder(QQuickItem *holder)
{
    m_holder = holder;
    if (holder) {
        connect(holder, &QQuickItem::widthChanged, this, &ModulePopup::fit);
        connect(holder, &QQuickItem::heightChanged, this, &ModulePopup::fit);
    }
    fit();
}

void ModulePopup::fit()
{
    if (!m_module || !m_holder)
        return;
    // This sets only the visual parent; the module's owner stays the same.
    m_module->setParentItem(m_holder);
    m_module->setSize(m_holder->size());
}

void ModulePopup::onCloseIconClick()
{
    WendrelController::instance()->resourceDone(m_resourceId);
    close();
}
