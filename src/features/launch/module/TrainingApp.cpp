#include "features/launch/module/TrainingApp.h"

#include "base/consts/StyleConst.h"
#include "ui/navigation/UIUtil.h"

#include <QQmlComponent>

namespace {

QVariantMap dataFor(const InitialTrainingDataVO &record)
{
    QVariantMap data;
    for (const auto &[key, value] : record.toRecord())
        data.insert(key, value.isNumber() ? QVariant(value.toInt()) : QVariant(value.toString()));
    data.insert("backgroundClass", LoadedModule::pictureUrl(record.backgroundClass));
    return data;
}

/// Where screens scale their content, the module is stretched to fill the screen instead, each axis by its own ratio.
QSizeF stretch()
{
    if (StyleConst::getContentScale() == 1)
        return {1, 1};
    return {StyleConst::SCREEN_WIDTH() / StyleConst::DEFAULT_APP_WIDTH,
            StyleConst::SCREEN_HEIGHT() / StyleConst::DEFAULT_APP_HEIGHT};
}

} // namespace

bool TrainingApp::reserveFor(const QObject *launch)
{
    if (m_launch || isShown())
        return false;
    m_launch = launch;
    return true;
}

void TrainingApp::setModule(std::shared_ptr<LoadedModule> module)
{
    m_module = std::move(module);
    connect(m_module->object(), SIGNAL(exit()), this, SLOT(onExit()));
}

void TrainingApp::show(const InitialTrainingDataVO &record)
{
    QQuickItem *layer = UIUtil::getTrainingOverlay();
    QQuickItem *module = m_module->object();

    QQmlComponent stage(qmlEngine(layer), QUrl("qrc:/qt/qml/Pavlet/Launch/TrainingStage.qml"));
    m_stage = qobject_cast<QQuickItem *>(
        stage.createWithInitialProperties({{"parent", QVariant::fromValue(layer)}, {"stretch", stretch()}}));
    m_stage->setParent(layer);
    auto *holder = m_stage->findChild<QQuickItem *>("moduleHolder");
    module->setParentItem(holder);
    module->setSize(holder->size());
    module->forceActiveFocus();

    m_frameScale = UIUtil::getSystemManager()->scale();
    module->setProperty("data", dataFor(record));
    QMetaObject::invokeMethod(module, "launchWithCreds", Q_ARG(QVariant, record.userName),
                              Q_ARG(QVariant, record.passwd), Q_ARG(QVariant, record.templateId));
}

void TrainingApp::onExit()
{
    if (!isShown())
        return;

    m_module->object()->setParentItem(nullptr);
    m_stage->setVisible(false);
    m_stage->deleteLater();
    m_stage.clear();
    UIUtil::getSystemManager()->setScale(m_frameScale);
    UIUtil::clearFocus();
    emit exited();
}
