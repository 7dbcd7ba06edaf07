#pragma once

#include "base/util/CallScope.h"
#include "features/account/view/newId/NewIDWizardStepVO.h"
#include "features/account/view/newId/NewIdPaginationContainer.h"
#include "features/account/view/newId/PersonalInfoStep.h"
#include "features/account/view/newId/SelectionProductStep.h"
#include "features/account/view/newId/SettingsStep.h"
#include "ui/view/BaseView.h"

struct CreatedTrainingVO;

/// The wizard in which a coach creates a training ID. It is built anew for each visit, and a visit sends one request
/// at most.
class NewIDView : public BaseView
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(PaginationViewsContainer *pager READ pager CONSTANT)
    Q_PROPERTY(QVariantList steps READ steps NOTIFY stepsChanged)
    Q_PROPERTY(QString wizardBackground READ wizardBackground NOTIFY stepsChanged)

public:
    NewIDView();

    PaginationViewsContainer *pager() { return &m_pager; }
    QVariantList steps() const;
    /// The key of the step bar's picture.
    QString wizardBackground() const;

    /// Refused while the step before has no value.
    Q_INVOKABLE void goToStep(int step);

    void onViewDeactivate() override;
    QList<HelpDataVO> getHelpItems() override { return m_pager.getHelpItems(); }

signals:
    void stepsChanged();

private:
    enum Step { Product, Schedule, Trainee };

    QList<NewIDWizardStepVO> stepRecords() const;
    int currentStep() const;

    void onProductChosen(const ProductVO &product);
    void onPageChanged();
    void create();
    void showCredentials(CreatedTrainingVO training);

    TrainingDataVO m_trainingData{this};
    SelectionProductStep m_productPage{m_trainingData, this};
    SettingsStep m_settingsPage{m_trainingData, this};
    PersonalInfoStep m_personalPage{m_trainingData, this};
    NewIdPaginationContainer m_pager{this};
    CallScope m_pageTurn;
    bool m_attempted = false;
};
