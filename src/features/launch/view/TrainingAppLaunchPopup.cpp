/*
 * Fills the two combo boxes when the popup is built, and turns their selected data into the
 * popup's result on confirmation.
 */
#include "features/launch/view/TrainingAppLaunchPopup.h"

#include "base/consts/AppConsts.h"
#include "features/launch/business/TrainingUtils.h"
#include "session/model/MainModel.h"

TrainingAppLaunchPopup::TrainingAppLaunchPopup()
{
    const MainModel *model = MainModel::instance();

    QList<ComboItem> products;
    for (const ProductVO &product : TrainingUtils::demoProducts())
        products.append({model->getLocalizedString(product.productType().display), product.productType().data});
    m_products.setDataProvider(products);

    QList<ComboItem> languages;
    for (const LanguageVO &language : model->langs())
        languages.append({language.langName, language.langCode, language.icon()});
    m_languages.setDataProvider(languages);
    // Only the language gets a preselection here; the edition does not.
    m_languages.setSelectedData(AppConsts::DEFAULT_LANGUAGE_CODE);
}

void TrainingAppLaunchPopup::confirm()
{
    if (m_products.selectedItem() && m_languages.selectedItem()) {
        // The combo box item holds just the language code, so the whole `LanguageVO` is fetched
        // from the model again.
        acceptWith(Result{MainModel::instance()->getLanguageByCode(m_languages.selectedData().toString()),
                          m_products.selectedData().toInt()});
    } else {
        close();
    }
}
