#include "app/PavletMobile.h"

#include "app/Features.h"
#include "app/MainController.h"
#include "app/Wiring.h"
#include "base/consts/AppConsts.h"
#include "base/consts/StyleConst.h"
#include "base/platform/PendingDeletes.h"
#include "base/platform/Platform.h"
#include "base/storage/InstallationKey.h"
#include "base/util/Logger.h"
#include "session/business/RegisterCommands.h"
#include "ui/navigation/UIUtil.h"
#include "ui/theme/Theme.h"
#include "ui/widgets/console/LoggerComponent.h"

#include <QGuiApplication>
#include <QQmlComponent>

namespace {

constexpr QSizeF DESIGN_SIZE(StyleConst::DEFAULT_APP_WIDTH, StyleConst::DEFAULT_APP_HEIGHT);

QString pair(double first, double second)
{
    return Value(first).toString() + " : " + Value(second).toString();
}

} // namespace

PavletMobile::PavletMobile()
    : m_size(StyleConst::SCREEN_WIDTH(), StyleConst::SCREEN_HEIGHT())
    , m_stageSize(Platform::instance()->screenSize)
{
    AppScope::provide<IMainController>(std::make_unique<MainController>());
    registerSessionCommands();
    connectSessionToInterface(this);
    registerFeatures();
    frame()->setLoggerPanel(std::make_unique<LoggerComponent>());

    QCoreApplication::installTranslator(&m_translator);
    connect(MainModel::instance(), &MainModel::stringResourcesChange, &m_engine, &QQmlEngine::retranslate);
    recordUncaughtErrors();

    Logger::logDebug("App screen size: " + pair(m_stageSize.width(), m_stageSize.height()));
    scaleApplication();
    openWindow();

    InstallationKey::instance()->unlock(this, [this] {
        MainController::instance()->init();
        m_hasStarted = true;
        emit started();
    });
}

PavletMobile::~PavletMobile()
{
    // The skins go before their engine and the objects that they show. Delegates only delete themselves later. A skin
    // still being made ahead is finished first: torn down with the window half made, its calendar's delegates would
    // read parts of it that have gone.
    UIUtil::finishSkinsBeingMade();
    delete frame()->skin();
    m_window.reset();
    deletePendingObjects();
}

QSizeF PavletMobile::scale()
{
    return Theme::screenScale();
}

void PavletMobile::openWindow()
{
    m_engine.addImportPath(":/qt/qml");
    QQmlComponent component(&m_engine, QUrl("qrc:/qt/qml/Pavlet/App/MainWindow.qml"));
    m_window.reset(
        qobject_cast<QQuickWindow *>(component.createWithInitialProperties({{"app", QVariant::fromValue(this)}})));
    if (!m_window)
        qFatal("%s", qPrintable(component.errorString()));

    // Skins made ahead are made a little at a time, between the window's frames.
    m_engine.setIncubationController(m_window->incubationController());
    m_window->resize(m_stageSize);
    if (!AppConsts::IS_MOBILE()) {
        // The window plays the screen, whose size is taken only once.
        m_window->setMinimumSize(m_stageSize);
        m_window->setMaximumSize(m_stageSize);
    }
    m_window->show();
    connect(window(), &QWindow::widthChanged, this, &PavletMobile::onStageResize);
    connect(window(), &QWindow::heightChanged, this, &PavletMobile::onStageResize);
}

void PavletMobile::recordUncaughtErrors()
{
    // Those of C++ are caught by GuardedApplication.
    connect(&m_engine, &QQmlEngine::warnings, this, [](const QList<QQmlError> &errors) {
        for (const QQmlError &error : errors)
            Logger::logError("Uncaught Error", error.toString());
    });
}

void PavletMobile::scaleApplication()
{
    if (StyleConst::needToScaleWholeApp()) {
        m_size = DESIGN_SIZE;
        Logger::logDebug("Scale app: " + pair(StyleConst::APP_SCALE_X(), StyleConst::APP_SCALE_Y()));
    }
    emit scaled();
}

void PavletMobile::onStageResize()
{
    if (std::exchange(m_stageSize, m_window->size()) == m_window->size() || !UIUtil::isLandscapeOrientation())
        return;
    m_size = DESIGN_SIZE;
    scaleApplication();
}
