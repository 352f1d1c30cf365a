/*
 * Checks the built library from outside, calling its exports by name and looking at the pixels it
 * leaves. The fixture shows a white window and turns it and a picture into 16-bit handles; run
 * draws the picture at 10,20 with them, and windowWith makes the image that the window should then
 * show. Some tests change hWnd or hBitmap before run to reach other cases. FrameGrabber keeps the
 * frames in between.
 */
#include <QBackingStore>
#include <QElapsedTimer>
#include <QPointer>

#include "effects/Pavendry.h"
#include "support/Exportaciones.h"
#include "support/Guion.h"
#include "support/Impresion.h"

namespace {

const QString kLibrary = RAZOZU_BIN_DIR "/libPavendry.so";

#define EXPORTED(name) Exportada<decltype(name)>(kLibrary, #name)

// Every pixel is different, and tells where in the picture it belongs.
QImage gradient(int width, int height, int blue = 0) {
    // Red is x and green is y, each cut to eight bits, so pixels differ only up to 256 x 256. blue
    // tells one picture from the next.
    QImage picture(width, height, QImage::Format_RGB32);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) picture.setPixel(x, y, qRgb(x, y, blue));
    }
    return picture;
}

class Window : public QWidget {
public:
    Window() {
        setPalette(QPalette(Qt::white, Qt::white));
        resize(100, 80);
        show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(this, 30'000));
    }

    QImage contents() { return grab().toImage().convertToFormat(QImage::Format_RGB32); }
};

// A clear control over the whole window. It is painted last, so it sees each frame as it will be shown.
class FrameGrabber : public QWidget {
public:
    explicit FrameGrabber(QWidget& window) : QWidget(&window) {
        resize(window.size());
        show();
    }

    std::vector<QImage> frames;

protected:
    void paintEvent(QPaintEvent*) override {
        const auto& frame = dynamic_cast<const QImage&>(*backingStore()->paintDevice());
        // The backing store is painted over by the next frame, so each one has to be copied.
        frames.push_back(frame.copy().convertToFormat(QImage::Format_RGB32));
    }
};

class PavendryLibrary : public testing::Test {
protected:
    int run(int effect, int grain1, int grain2 = 0, int delay = 0) {
        return EXPORTED(Pavendry)(hWnd, 10, 20, hBitmap, effect, grain1, grain2, delay);
    }

    QImage windowWith(const QImage& shown) const {
        QImage expected(window.size(), QImage::Format_RGB32);
        expected.fill(Qt::white);
        QPainter(&expected).drawImage(10, 20, shown);
        return expected;
    }

    // Members are built in this order: the handles are made from window and picture, which must
    // exist first.
    Window window;
    QImage picture = gradient(53, 37);
    std::uint16_t hWnd = EXPORTED(PavendryWindowHandle)(&window);
    std::uint16_t hBitmap = EXPORTED(PavendryBitmapHandle)(&picture);
};

TEST_F(PavendryLibrary, ExportsOnlyTheRoutineAndItsHandles) {
    EXPECT_EQ(Exportaciones(kLibrary), QStringList({"Pavendry", "PavendryBitmapHandle",
                                                    "PavendryReleaseHandle", "PavendryWindowHandle"}));
}

TEST_F(PavendryLibrary, EveryEffectEndsWithThePictureAndPaintsNothingAroundIt) {
    for (int effect = 0; effect <= 30; ++effect) {
        // A new blue for each effect keeps the picture left by the one before from passing for
        // this one's.
        picture = gradient(53, 37, effect);
        hBitmap = EXPORTED(PavendryBitmapHandle)(&picture);
        EXPECT_EQ(run(effect, effect == 0 ? -1 : 7, effect < 28 ? -1 : 5), 0);
        EXPECT_TRUE(window.contents() == windowWith(picture)) << "effect " << effect;
    }
    EXPECT_EQ(window.children().size(), 1);
}

TEST_F(PavendryLibrary, ShowsEachStepAndPausesWithoutProcessingEvents) {
    bool processed = false;
    QTimer::singleShot(0, &window, [&] { processed = true; });
    FrameGrabber grabber(window);
    QElapsedTimer clock;
    clock.start();
    run(13, 20, 0, 30);
    EXPECT_GE(clock.elapsed(), 3 * 30);
    EXPECT_FALSE(processed);

    // With grain 20 on a width of 53 the steps are at 0, 20 and 40, each with a pause, and the
    // final copy makes the fourth frame. The second shows 20 columns and then the next 5, a tenth
    // of 53, mirrored.
    ASSERT_EQ(grabber.frames.size(), 4u);
    QImage secondStep = picture.copy(0, 0, 25, 37);
    QPainter(&secondStep).drawImage(20, 0, picture.copy(20, 0, 5, 37).mirrored(true, false));
    EXPECT_TRUE(grabber.frames[1] == windowWith(secondStep));
}

TEST_F(PavendryLibrary, DrawsNothingForBadArguments) {
    struct Case {
        int effect, grain1, grain2, result;
    };
    const Case cases[] = {{7, 0, 5, 1},  {5, -3, 5, 1}, {31, 0, 5, 1},  {31, 5, 5, 0}, {31, -5, 5, 0},
                          {-1, 5, 5, 0}, {28, 5, 0, 1}, {29, 5, -1, 1}, {30, 5, 0, 1}};
    // 0 is also what a completed run gives, so the result cannot tell that nothing was drawn; the
    // comparison at the end of the test does.
    for (const auto& [effect, grain1, grain2, result] : cases) {
        EXPECT_EQ(run(effect, grain1, grain2), result) << effect << ' ' << grain1 << ' ' << grain2;
    }
    {
        Guion guion;
        // Grain 1 on 53 x 37 makes 1961 cells, over the limit of 1000.
        guion.Caja(QMessageBox::NoIcon, "Pavendry", "Grain1 too small. Please increase it.");
        EXPECT_EQ(run(27, 1), 0);
    }

    // The widget dies at the end of this statement, so the handle outlives it.
    const std::uint16_t destroyed = EXPORTED(PavendryWindowHandle)(std::make_unique<QWidget>().get());
    EXPECT_EQ(EXPORTED(Pavendry)(destroyed, 0, 0, hBitmap, 1, 5, 0, 0), 0);
    EXPECT_EQ(EXPORTED(Pavendry)(hBitmap, 0, 0, hWnd, 1, 5, 0, 0), 0);
    EXPORTED(PavendryReleaseHandle)(hBitmap);
    EXPECT_EQ(run(1, 5), 0);
    hBitmap = 0;
    EXPECT_EQ(run(0, 5), 1);
    EXPECT_TRUE(window.contents() == windowWith({}));
}

TEST_F(PavendryLibrary, WindowZeroIsTheScreen) {
    hWnd = 0;
    EXPECT_EQ(run(3, 10), 0);
    QWidgetList others = QApplication::topLevelWidgets();
    others.removeAll(&window);
    ASSERT_EQ(others.size(), 1);
    // The pointer clears itself when the widget is destroyed, which the click must bring about.
    const QPointer<QWidget> shown = others[0];
    EXPECT_EQ(shown->geometry(), QRect(10, 20, 53, 37));
    EXPECT_TRUE(shown->grab().toImage().convertToFormat(QImage::Format_RGB32) == picture);

    QTest::mouseClick(shown, Qt::LeftButton);
    EXPECT_TRUE(QTest::qWaitFor([&] { return !shown; }, 30'000));
}

}  // namespace
