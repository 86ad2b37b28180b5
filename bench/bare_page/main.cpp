// The floor the app is measured against: a bare web view whose page calls the host once
// after its first frame, over the same web channel, with nothing else.

#include <QApplication>
#include <QObject>
#include <QWebChannel>
#include <QWebEnginePage>
#include <QWebEngineView>

class Echo : public QObject {
  Q_OBJECT
 public slots:
  QString call(const QString& payload) { return payload; }
};

static const char kPage[] = R"(<!doctype html><html><head><meta charset="utf-8">
<script src="qrc:///qtwebchannel/qwebchannel.js"></script></head><body><main>bare</main><script>
new QWebChannel(qt.webChannelTransport, (channel) => {
  window.echo = (text) => new Promise((resolve) => channel.objects.echo.call(text, resolve));
  requestAnimationFrame(() => requestAnimationFrame(async () => {
    await window.echo('first frame');
    document.documentElement.dataset.ready = 'true';
  }));
});
</script></body></html>)";

int main(int argc, char* argv[]) {
  QApplication application(argc, argv);
  QWebEngineView view;
  Echo echo;
  QWebChannel channel;
  channel.registerObject(QStringLiteral("echo"), &echo);
  view.page()->setWebChannel(&channel);
  view.resize(960, 800);
  view.show();
  view.setHtml(QString::fromUtf8(kPage), QUrl(QStringLiteral("qrc:///bare/")));
  return QApplication::exec();
}

#include "main.moc"
