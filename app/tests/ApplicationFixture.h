#pragma once

#include "Application.h"
#include "Bridge.h"
#include "FakeBridgeWrapperPrivate.h"
#include "LogCapture.h"

#include <QByteArray>
#include <QGuiApplication>
#include <QQmlComponent>
#include <QQmlEngine>

#include <gtest/gtest.h>

#include <future>
#include <memory>
#include <vector>

// One program's life in a test process: fake back ends (one family "F" with the adapters S1 and
// S2) installed before the application object exists; the application object; then the device
// layer over the fakes, built as the program's entry builds it. Each test runs in its own
// process, so the process-wide singletons start afresh.
class ApplicationFixture : public ::testing::Test
{
protected:
    // Immediate: the device layer is built before the fixture's constructor returns.
    // GatedInBackground: as the program does, in the background, where the
    // family's creation waits until the test sets `gate`. SlowSecondFamily: in the background,
    // with a second family "G" (adapter S3) whose creation waits for `gate`, while "F" is
    // prepared at once.
    enum class Build { Immediate, GatedInBackground, SlowSecondFamily };

    ApplicationFixture()
        : ApplicationFixture(Build::Immediate)
    {}
    explicit ApplicationFixture(Build build)
        : fakes(build == Build::SlowSecondFamily ? std::vector<std::string>{"F", "G"}
                                                 : std::vector<std::string>{"F"})
    {
        std::vector<UniversalAdapterWrapper::Factory> factories = fakes.factories();
        if (build != Build::Immediate) {
            const std::size_t held = build == Build::SlowSecondFamily ? 1 : 0;
            const UniversalAdapterWrapper::Factory inner = factories[held];
            const std::shared_future<void> opened = gate.get_future().share();
            const auto created = fakes.fakes;
            factories[held] = [inner, opened, created, held] {
                opened.wait();
                auto backend = inner();
                if (held == 1)
                    (*created)[held]->adapters = adaptersXml({{"S3", 0, 128}});
                return backend;
            };
            if (held == 1) {
                const UniversalAdapterWrapper::Factory first = factories[0];
                factories[0] = [first, created] {
                    auto backend = first();
                    (*created)[0]->adapters = adaptersXml({{"S1", 1, 130}, {"S2", 2, 131}});
                    return backend;
                };
            }
            Bridge::setBuildInBackground(true);
            gated = true;
        }
        Bridge::setBackendFactories(factories);
        // Qt's minimal platform: screens without a display, released with the application.
        qputenv("QT_QPA_PLATFORM", "minimal");
        app = std::make_unique<QGuiApplication>(argc, argv);
        Bridge::createAdapterWrapper();
        if (build == Build::Immediate)
            fake()->adapters = adaptersXml({{"S1", 1, 130}, {"S2", 2, 131}});
    }
    ~ApplicationFixture() override
    {
        // A test that ended before opening the gate must not leave the clean-up waiting.
        if (gated) {
            try {
                gate.set_value();
            } catch (const std::future_error &) {
            }
        }
        Bridge::setBuildInBackground(false);
    }

    FakeBridgeWrapperPrivate *fake() const { return fakes[0]; }

    // A QML object made from source in engine; fails the test when it does not load.
    static std::unique_ptr<QObject> make(QQmlEngine &engine, const QByteArray &source)
    {
        QQmlComponent component(&engine);
        component.setData(source, QUrl(QStringLiteral("qrc:/test.qml")));
        std::unique_ptr<QObject> object(component.create());
        EXPECT_TRUE(object) << component.errorString().toStdString();
        return object;
    }

    // Reads "App" first, as the main document does.
    static QObject *readApp(QQmlEngine &engine, std::unique_ptr<QObject> &holder)
    {
        holder = make(engine, "import QtQml 2.15\nimport com.nolva 2.9\n"
                              "QtObject { property QtObject app: App }");
        return holder ? holder->property("app").value<QObject *>() : nullptr;
    }

    // Reads "App", calls init as the main document does, and lets the first fetches and the
    // first event poll run; null (test failed) when "App" cannot be read.
    static Application *initApplication(QQmlEngine &engine, std::unique_ptr<QObject> &holder)
    {
        auto *application = qobject_cast<Application *>(readApp(engine, holder));
        EXPECT_NE(application, nullptr);
        if (!application)
            return nullptr;
        application->init();
        for (int i = 0; i < 5; ++i)
            QCoreApplication::processEvents();
        return application;
    }

    LogCapture log;
    FakeBackends fakes;
    std::promise<void> gate;
    bool gated = false;
    int argc = 1;
    char program[5] = "test";
    char *argv[2] = {program, nullptr};
    std::unique_ptr<QGuiApplication> app;
};
