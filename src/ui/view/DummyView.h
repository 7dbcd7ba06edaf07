#pragma once

#include "ui/view/BaseView.h"

/// An empty screen.
class DummyView : public BaseView
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")

public:
    using BaseView::BaseView;
};
