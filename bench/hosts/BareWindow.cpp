// The least that a Qt Quick sign-in form can be: a window with two fields and a button. It prints "frame" and its
// peak memory in kB when its first frame is out, and quits.

#include <QFile>
#include <QGuiApplication>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickWindow>

#include <cstdio>
#include <memory>

namespace {

const QByteArray FORM = R"(
import QtQuick
import QtQuick.Controls.Basic

Window {
    width: 1024
    height: 768
    visible: true

    Column {
        anchors.centerIn: parent
        spacing: 16

        TextField { width: 300; placeholderText: "User name" }
        TextField { width: 300; placeholderText: "Password"; echoMode: TextInput.Password }
        Button { width: 300; text: "Sign in" }
    }
}
)";

QByteArray peakKb()
{
    QFile status("/proc/self/status");
    if (!status.open(QIODevice::ReadOnly))
        return "-1";
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (line.startsWith("VmHWM:"))
            return line.mid(6).trimmed().split(' ').value(0);
    }
    return "-1";
}

} // namespace

int main(int argc, char **argv)
{
    const QGuiApplication application(argc, argv);
    QQmlEngine engine;
    QQmlComponent component(&engine);
    component.setData(FORM, QUrl("qrc:/BareWindow.qml"));
    const std::unique_ptr<QObject> root(component.create());
    auto *window = qobject_cast<QQuickWindow *>(root.get());
    if (!window) {
        std::fprintf(stderr, "%s\n", qPrintable(component.errorString()));
        return 1;
    }
    QObject::connect(window, &QQuickWindow::frameSwapped, &application, [] {
        std::printf("frame %s\n", peakKb().constData());
        std::fflush(stdout);
        QCoreApplication::quit();
    });
    return QGuiApplication::exec();
}
