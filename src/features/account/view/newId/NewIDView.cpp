/*
 * Runs the three-page wizard that creates a training ID: product, settings, personal details. The
 * pages' choices meet in m_trainingData, and each change there refreshes the step list that the
 * view shows. Choosing a product starts the data afresh and decides which pages are in the pager's
 * row; isVN() leaves the settings page out, so step numbers and pager indexes can differ by one.
 * create() turns the choices into a request, and a success opens the credentials dialog, which
 * leads home when it closes.
 */
#include "features/account/view/newId/NewIDView.h"

#include "base/util/MeasureUtil.h"
#include "features/account/business/AccountEvents.h"
#include "features/account/view/newId/NewUserIDPopUp.h"
#include "session/business/CommandEvent.h"
#include "session/business/Commands.h"
#include "session/model/MainModel.h"
#include "ui/help/HelpOverlay.h"
#include "ui/navigation/NavigationController.h"
#include "ui/navigation/UIUtil.h"
#include "ui/pictures/AssetConsts.h"
#include "ui/popup/PopupFactory.h"
#include "ui/theme/Theme.h"

namespace {

/// So that the next visit shows how many IDs are left.
void reloadProducts()
{
    ProductListVO *list = MainModel::instance()->productsList();
    // The list is the context, not the view, because the answer is written into the list and may
    // arrive after the view has gone.
    Commands::runEvent(CommandEvent::GET_PRODUCTS, {},
                       {.context = list, .success = [list](const ProductLists &lists) { list->refill(lists); }});
}

} // namespace

NewIDView::NewIDView()
{
    m_pager.setDataProvider({&m_productPage, &m_settingsPage, &m_personalPage});
    // Until a product is chosen the row holds the product page alone, so there is nothing to page
    // on to.
    m_pager.setIncludedInRow(&m_settingsPage, false);
    m_pager.setIncludedInRow(&m_personalPage, false);

    connect(&m_productPage, &SelectionProductStep::itemClick, this, &NewIDView::onProductChosen);
    connect(&m_personalPage, &PersonalInfoStep::createIDClicked, this, &NewIDView::create);
    connect(&m_pager, &PaginationViewsContainer::selectedIndexChanged, this, &NewIDView::onPageChanged);
    connect(&m_trainingData, &TrainingDataVO::choicesChanged, this, &NewIDView::stepsChanged);
    connect(this, &BaseView::stringsChanged, this, &NewIDView::stepsChanged);
    connect(UIUtil::getHelpOverlay(), &HelpOverlay::visibleChanged, this,
            [this](bool visible) { m_pager.setShowControls(!visible); });
}

QVariantList NewIDView::steps() const
{
    QVariantList steps;
    for (const NewIDWizardStepVO &step : stepRecords())
        steps.append(QVariant::fromValue(step));
    return steps;
}

QString NewIDView::wizardBackground() const
{
    return AssetConsts::crumb(currentStep(), Theme::schemeName());
}

void NewIDView::goToStep(int step)
{
    const QList<NewIDWizardStepVO> records = stepRecords();
    // A step is open if it or the step before it has a value. Steps count from 0 here: step 1
    // opens once record 0 has its product text. For step 0 the index -1 is harmless, as value()
    // returns an empty record when out of range.
    const bool isOpen = !records.value(step).viewValue.isEmpty() || !records.value(step - 1).viewValue.isEmpty();
    const bool skipsSchedule = m_trainingData.choices().isVN();
    // Without the settings page the personal page sits one index lower in the row, hence the step
    // - 1. The settings step itself cannot be reached then.
    if (isOpen && (!skipsSchedule || step != Schedule))
        m_pager.changePage(m_pager.selectedIndex(), skipsSchedule && step == Trainee ? step - 1 : step);
}

void NewIDView::onViewDeactivate()
{
    BaseView::onViewDeactivate();
    m_pager.hide();
}

QList<NewIDWizardStepVO> NewIDView::stepRecords() const
{
    const TrainingChoices &choices = m_trainingData.choices();
    const bool hasProduct = choices.product.has_value();
    const QString product = hasProduct ? MainModel::localized(choices.product->productType().display) : QString();
    const int current = currentStep();
    return {
        {1, MainModel::localized("NewIDStepProduct"), product, true, current},
        {2, MainModel::localized("NewIDStepSettings"), m_settingsPage.summary(), hasProduct && !choices.isVN(),
         current},
        {3, MainModel::localized("NewIDStepTrainee"), m_personalPage.summary(), hasProduct, current},
    };
}

/// The pager counts only the pages that are in its row.
int NewIDView::currentStep() const
{
    const int page = m_pager.selectedIndex();
    // With the settings page left out, pager index 1 is the personal page and is reported as step
    // 2; index 0 is the product page in both cases.
    return page > 0 && m_trainingData.choices().isVN() ? page + 1 : page;
}

void NewIDView::onProductChosen(const ProductVO &product)
{
    // Comes first, since isVN() below has to answer for the product just chosen.
    m_trainingData.start(product);
    m_settingsPage.chooseDefaults();
    m_pager.setIncludedInRow(&m_settingsPage, !m_trainingData.choices().isVN());
    // The row must have its second page before changePage(0, 1) below can turn to it.
    m_pager.setIncludedInRow(&m_personalPage, true);
    MeasureUtil::callAfterNFrames(0, m_pageTurn.renew(), [this] {
        m_pager.changePage(0, 1);
        // A tile can be tapped while it slides away, when the pager is on its second page already.
        onPageChanged();
    });
}

void NewIDView::onPageChanged()
{
    // The time zone is preset on arrival at the personal page, whichever way the user got there.
    if (currentStep() == Trainee)
        m_personalPage.chooseDefaultTimeZone();
    emit stepsChanged();
}

void NewIDView::create()
{
    const auto request = m_trainingData.choices().toRequest(MainModel::instance()->productsList()->allProducts());
    // The order counts: a request that is not complete returns before the exchange and uses up no
    // attempt. After that a second tap finds m_attempted true and stops. A failure leaves it set,
    // because the server may have created the training all the same.
    if (!request || std::exchange(m_attempted, true))
        return;
    const auto onCreated = [this](const CreatedTrainingVO &training) {
        // The dialog opens first, so the user sees the credentials without waiting for the product
        // list.
        showCredentials(training);
        reloadProducts();
    };
    // A request that was dropped for lack of a connection never left, so it was no attempt.
    Commands::runEvent(CommandEvent::START_NEW_TRAINING, *request,
                       {.context = this, .success = onCreated, .dropped = [this] { m_attempted = false; }});
}

void NewIDView::showCredentials(CreatedTrainingVO training)
{
    // The end date is worked out by the settings page, and is filled in on this function's own
    // copy before the dialog gets it.
    training.estimatedEndDate = m_settingsPage.estimatedEndDate();
    const BasePopup *popup = PopupFactory::instance()->showPopup(PopupTypes::NEW_USER_POPUP, {.extData = training});
    connect(popup, &BasePopup::closed, this, [] {
        // A logout closes the dialog too, and then there is no home to go to.
        if (MainModel::instance()->user())
            NavigationController::instance()->goToHome();
    });
}
