#pragma once

#include "base/platform/AppScope.h"

#include <QColor>
#include <QMap>
#include <QPointer>
#include <QQmlEngine>
#include <QQuickItem>

#include <functional>

class UIActivityIndicator;

/// A drawn spinner, or the caption of any spinner, as the `SpinnerLayer` shows it.
struct SpinnerMark
{
    Q_GADGET
    QML_VALUE_TYPE(spinnerMark)
    Q_PROPERTY(QPoint centre MEMBER centre CONSTANT)
    Q_PROPERTY(int size MEMBER size CONSTANT)
    Q_PROPERTY(QColor color MEMBER color CONSTANT)
    Q_PROPERTY(QString caption MEMBER caption CONSTANT)

public:
    QPoint centre;
    int size = 0;
    QColor color;
    QString caption;
};

/// Knows every spinner that is showing, and what the `SpinnerLayer` has to draw for them.
class ActivityIndicators : public QObject, public Singleton<ActivityIndicators>
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(QQuickItem *layer READ layer WRITE setLayer NOTIFY layerChanged)
    Q_PROPERTY(QVariantList spinners READ spinners NOTIFY spinnersChanged)
    Q_PROPERTY(QVariantList captions READ captions NOTIFY captionsChanged)

public:
    ~ActivityIndicators() override;
    static ActivityIndicators *create(QQmlEngine *, QJSEngine *);

    /// No spinner starts while `refuses` answers true. The rule ends with its context.
    void setRefusal(QObject *context, std::function<bool()> refuses);
    bool canShow() const;

    void add(UIActivityIndicator *indicator);
    void remove(UIActivityIndicator *indicator);
    void hideAll(const UIActivityIndicator *except = nullptr);

    /// Its coordinates are the application's.
    QQuickItem *layer() const { return m_layer; }
    void setLayer(QQuickItem *layer);

    /// Returns the spinner's id: 1 for the first of the run.
    int addSpinner(const SpinnerMark &spinner);
    void removeSpinner(int id);
    QVariantList spinners() const { return m_spinners.values(); }

    void setCaption(const UIActivityIndicator *indicator, const SpinnerMark &caption);
    QVariantList captions() const { return m_captions.values(); }

signals:
    void layerChanged();
    void spinnersChanged();
    void captionsChanged();

private:
    friend class AppScope;
    ActivityIndicators() = default;

    QList<UIActivityIndicator *> m_shown;
    QMap<int, QVariant> m_spinners;
    QMap<const UIActivityIndicator *, QVariant> m_captions;
    int m_lastId = 0;
    QPointer<QQuickItem> m_layer;
    QPointer<QObject> m_refusalContext;
    std::function<bool()> m_refuses;
};
