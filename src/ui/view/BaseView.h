#pragma once

#include "session/vo/ViewVO.h"
#include "ui/view/IHelper.h"
#include "ui/view/ILocalazable.h"
#include "ui/view/Skinned.h"
#include "ui/view/ViewStateVO.h"

/// The base of every screen and page; docs/screens.md shows how to add one.
class BaseView : public Skinned, public ILocalazable, public IHelper
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")

    Q_PROPERTY(bool navigationPanelVisible READ navigationPanelVisible NOTIFY navigationPanelVisibleChanged)
    Q_PROPERTY(qreal contentScale READ contentScale NOTIFY contentScaleChanged)

public:
    explicit BaseView(QObject *parent = nullptr);

    /// The record that the view shows, or null. The view does not own it.
    ViewVO *data() const { return m_data; }
    virtual void setData(ViewVO *data) { m_data = data; }

    bool navigationPanelVisible() const { return m_navigationPanelVisible; }
    void setNavigationPanelVisible(bool visible);

    qreal contentScale() const;
    void setScaleContent(bool scaleContent);

    /// The navigator calls these two as a change of screens begins. Overriders call the base first.
    virtual void onViewActivate() { loadData(); }
    virtual void onViewDeactivate();

    /// Starts the screen's loads, at every activation.
    virtual void loadData() {}
    virtual void setState(const ViewStateVO & /*state*/) {}

    /// One page that says that there is nothing to explain.
    QList<HelpDataVO> getHelpItems() override;
    /// Called for every new string table. Announces `stringsChanged`.
    void updateStrings() override { emit stringsChanged(); }

signals:
    void navigationPanelVisibleChanged();
    void contentScaleChanged();
    /// Notifies the properties that are made from the string table.
    void stringsChanged();

protected:
    /// Where the skin's item of that name lies for a help bubble; empty when there is no such item.
    QRectF helpRect(const QString &objectName) const;

private:
    QPointer<ViewVO> m_data;
    bool m_navigationPanelVisible = true;
    bool m_scaleContent = true;
};
