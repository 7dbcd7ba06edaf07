/*
 * Builds the rows in the order of the stored list, so a row's index suits choose().
 */
#include "features/login/popup/SelectOrganizationPopup.h"

QVariantList SelectOrganizationPopup::organizations() const
{
    QVariantList rows;
    for (const UserOrganizationVO &organization : m_organizations)
        rows.append(QVariantMap{{"name", organization.name}, {"parentName", organization.parentName}});
    return rows;
}
