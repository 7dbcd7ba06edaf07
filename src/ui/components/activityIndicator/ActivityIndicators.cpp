#include "ui/components/activityIndicator/ActivityIndicators.h"

#include "ui/components/activityIndicator/UIActivityIndicator.h"

/// Indicators that outlive the registry must have nothing left to tell it.
ActivityIndicators::~ActivityIndicators()
{
    hideAll();
}

ActivityIndicators *ActivityIndicators::create(QQmlEngine * /*qmlEngine*/, QJSEngine * /*jsEngine*/)
{
    QJSEngine::setObjectOwnership(instance(), QJSEngine::CppOwnership);
    return instance();
}

void ActivityIndicators::setRefusal(QObject *context, std::function<bool()> refuses)
{
    m_refusalContext = context;
    m_refuses = std::move(refuses);
}

bool ActivityIndicators::canShow() const
{
    return !m_refusalContext || !m_refuses();
}

void ActivityIndicators::add(UIActivityIndicator *indicator)
{
    m_shown.append(indicator);
}

void ActivityIndicators::remove(UIActivityIndicator *indicator)
{
    m_shown.removeOne(indicator);
    if (m_captions.remove(indicator) > 0)
        emit captionsChanged();
}

void ActivityIndicators::hideAll(const UIActivityIndicator *except)
{
    const QList<UIActivityIndicator *> shown = m_shown; // Each leaves the list as it hides.
    for (UIActivityIndicator *indicator : shown) {
        if (indicator != except)
            indicator->hide();
    }
}

void ActivityIndicators::setLayer(QQuickItem *layer)
{
    m_layer = layer;
    emit layerChanged();
}

int ActivityIndicators::addSpinner(const SpinnerMark &spinner)
{
    m_spinners.insert(++m_lastId, QVariant::fromValue(spinner));
    emit spinnersChanged();
    return m_lastId;
}

void ActivityIndicators::removeSpinner(int id)
{
    if (m_spinners.remove(id) > 0)
        emit spinnersChanged();
}

void ActivityIndicators::setCaption(const UIActivityIndicator *indicator, const SpinnerMark &caption)
{
    m_captions.insert(indicator, QVariant::fromValue(caption));
    emit captionsChanged();
}
