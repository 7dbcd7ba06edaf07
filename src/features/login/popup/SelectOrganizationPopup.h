#pragma once

#include "session/vo/UserOrganizationVO.h"
#include "ui/popup/BasePopup.h"

#include <QVariantList>

/// Has a user of several organisations pick one. There is no way to cancel.
class SelectOrganizationPopup : public BasePopup
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    /// Each with its `name` and `parentName`.
    Q_PROPERTY(QVariantList organizations READ organizations CONSTANT)

public:
    using Data = QList<UserOrganizationVO>;
    using Result = UserOrganizationVO;

    void setExtData(const Data &organizations) { m_organizations = organizations; }
    QVariantList organizations() const;

    Q_INVOKABLE void choose(int index) { acceptWith(m_organizations.value(index)); }

private:
    Data m_organizations;
};
