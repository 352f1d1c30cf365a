/*
 * Checks the transitions as lists of drawing steps, with no window. play drives a Canvas; Recorder
 * is one that writes each call down as text, and stepsOf returns that list without the closing
 * copy of the whole picture, which it checks first. A Transition is given as an effect number, a
 * grain and, from effect 28 on, a second grain. The other tests cover the limits of 16-bit numbers
 * in positions, pauses and handles.
 */
#include "effects/Effects.h"
#include "effects/HandleTable.h"
#include "effects/WindowCanvas.h"
#include "support/Impresion.h"

using namespace effects;

namespace {

// Writes a copy as "x,y,w,h", followed by ">x,y" when it lands elsewhere or by "h" or "v" when it is
// mirrored, and a pause as "|".
class Recorder : public Canvas {
public:
    void copy(const QRect& source, QPoint to) override {
        record(source, to == source.topLeft() ? "" : QString(">%1,%2").arg(to.x()).arg(to.y()));
    }
    void copyMirrored(const QRect& source, Qt::Orientation axis) override {
        record(source, axis == Qt::Horizontal ? "h" : "v");
    }
    void pause() override { steps << "|"; }

    QStringList steps;

private:
    void record(const QRect& r, const QString& suffix) {
        // An effect whose position wraps around may never reach the edge; this turns the endless
        // loop into a failure.
        if (steps.size() > 1'000'000) throw std::runtime_error("The effect does not end.");
        steps << QString("%1,%2,%3,%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height()) + suffix;
    }
};

// The steps before the final copy, which must be there.
QStringList stepsOf(const Transition& transition, QSize picture) {
    Recorder recorder;
    play(transition, picture, recorder);
    EXPECT_EQ(recorder.steps.takeLast(), QString("0,0,%1,%2").arg(picture.width()).arg(picture.height()));
    return recorder.steps;
}

TEST(Effects, EachTakesItsSteps) {
    struct Case {
        Transition transition;
        QSize picture;
        const char* steps;
    };
    // Rectangles may stick out of the picture: effect 1 with grain 30 on a height of 100 takes
    // strips at 0, 30, 60 and 90, and the last reaches 120. A mirrored strip is a tenth of the
    // picture's side, 3 of 30 in effect 13, until the edge cuts it to 2.
    const Case cases[] = {
        {{0}, {9, 7}, ""},
        {{1, 30}, {9, 100}, "0,0,9,30 | 0,30,9,30 | 0,60,9,30 | 0,90,9,30 |"},
        {{2, 30}, {9, 100}, "0,100,9,30 | 0,70,9,30 | 0,40,9,30 | 0,10,9,30 |"},
        {{3, 4}, {8, 7}, "0,0,4,7 | 4,0,4,7 |"},
        {{4, 4}, {8, 7}, "8,0,4,7 | 4,0,4,7 |"},
        {{5, 2}, {13, 6}, "5,2,2,2 | 3,0,6,6 | 1,0,10,10 |"},
        {{5, 9}, {6, 6}, "-1,-1,9,9 |"},
        {{6, 3},
         {12, 4},
         "0,0,12,0 12,0,0,4 0,4,12,0 0,0,0,4 | 0,0,12,2 9,0,3,4 0,2,12,2 0,0,3,4 | 0,0,12,2 6,0,6,4 0,2,12,2 "
         "0,0,6,4 |"},
        {{7, 3}, {9, 7}, "0,0,9,1 0,2,9,1 0,4,9,1 | 0,0,9,2 0,2,9,2 0,4,9,2 |"},
        {{7, 8}, {9, 7}, ""},
        {{8, 2}, {5, 7}, "0,0,1,7 2,0,1,7 | 0,0,2,7 2,0,2,7 |"},
        {{9, 4}, {7, 5}, "3,0,4,5 3,0,4,5 | 7,0,4,5 -1,0,4,5 | 11,0,4,5 -5,0,4,5 |"},
        {{10, 4}, {7, 5}, "0,0,4,5 7,0,4,5 | 4,0,4,5 3,0,4,5 | 8,0,4,5 -1,0,4,5 |"},
        {{11, 4}, {5, 7}, "0,3,5,4 0,3,5,4 | 0,7,5,4 0,-1,5,4 |"},
        {{12, 4}, {5, 7}, "0,0,5,4 0,7,5,4 | 0,4,5,4 0,3,5,4 | 0,8,5,4 0,-1,5,4 |"},
        {{13, 14}, {30, 5}, "0,0,0,5 0,0,3,5h | 0,0,14,5 14,0,3,5h | 0,0,28,5 28,0,2,5h |"},
        {{14, 14}, {30, 5}, "30,0,0,5 27,0,3,5h | 16,0,14,5 13,0,3,5h | 2,0,28,5 0,0,2,5h |"},
        {{15, 20}, {5, 20}, "0,0,5,0 0,0,5,2v | 0,0,5,20 0,20,5,0v |"},
        {{16, 20}, {5, 20}, "0,20,5,0 0,18,5,2v | 0,0,5,20 0,0,5,0v |"},
        {{17, 6}, {9, 7}, "9,0,0,3>0,0 0,3,0,3>9,3 | 3,0,6,3>0,0 0,3,6,3>3,3 |"},
        {{18, 7}, {9, 7}, "0,7,4,0>0,0 4,0,4,0>4,7 | 0,0,4,7 4,0,4,7 |"},
        {{19, 30}, {9, 100}, "0,0,9,30 | 0,90,9,30 | 0,60,9,30 | 0,30,9,30 |"},
        {{20, 2}, {9, 7}, "0,0,2,7 | 6,0,2,7 | 4,0,2,7 | 2,0,2,7 |"},
        {{21, 2}, {9, 7}, "0,0,9,2 | 0,4,9,2 | 0,6,9,2 | 0,2,9,2 |"},
        {{22, 2}, {9, 7}, "0,0,2,7 | 4,0,2,7 | 6,0,2,7 | 2,0,2,7 |"},
        {{23, 4},
         {5, 8},
         "0,0,4,4 | 4,0,4,4 | 4,4,4,4 | 0,4,4,4 | 0,8,4,4 | 4,8,4,4 | 4,12,4,4 | 0,12,4,4 |"},
        {{24, 4}, {5, 7}, "4,8,4,4 | 0,8,4,4 | 0,4,4,4 | 4,4,4,4 |"},
        {{25, 4}, {5, 7}, "0,0,4,4 | 0,4,4,4 | 4,4,4,4 | 4,0,4,4 |"},
        {{26, 4}, {8, 3}, "12,0,4,4 | 8,0,4,4 | 4,0,4,4 | 0,0,4,4 |"},
        {{27, 10}, {9, 7}, ""},
        {{28, 2, 3}, {6, 5}, "0,0,2,3 | 3,0,2,3 0,2,2,3 | 4,0,2,3 1,2,2,3 | 4,2,2,3 |"},
        {{29, 2, 3},
         {8, 5},
         "0,0,2,3 | 6,0,2,3 3,2,2,3 | 6,2,2,3 | 2,0,2,3 | 8,0,2,3 5,2,2,3 2,4,2,3 | 8,3,2,3 5,5,2,3 |"},
        {{30, 2, 3},
         {4, 3},
         "2,0,2,3 2,-3,2,3 4,0,2,3 2,3,2,3 0,0,2,3 | 2,-6,2,3 4,-3,2,3 6,0,2,3 4,3,2,3 2,6,2,3 0,3,2,3 "
         "-2,0,2,3 0,-3,2,3 |"},
        // 2 x 20000 is -25536 in 16 bits.
        {{26, 20000}, {20000, 1}, "-25536,0,20000,20000 | 20000,0,20000,20000 |"},
    };
    for (const auto& [transition, picture, steps] : cases) {
        EXPECT_EQ(stepsOf(transition, picture).join(' '), steps) << "effect " << transition.effect;
    }
}

TEST(Effects, TheDissolveShowsEachCellOnceInAChangingOrder) {
    QStringList partial = stepsOf({27, 4}, {9, 8});
    // The order is random, so it is sorted away. Three columns by two rows make six cells, but
    // only 9 x 8 / 16, rounded down to 4, are drawn; the other two are left to the final copy.
    partial.sort();
    EXPECT_EQ(partial.join(' '), "0,0,4,4 0,4,4,4 4,0,4,4 8,0,4,4 | | | |");

    QStringList cells = stepsOf({27, 10}, {320, 240});
    EXPECT_NE(cells, stepsOf({27, 10}, {320, 240}));
    EXPECT_EQ(cells.removeAll("|"), 768);
    EXPECT_EQ(cells.removeDuplicates(), 0);

    EXPECT_FALSE(hasTooManyCells({27, 1}, {40, 25}));
    // The limit is 1000 cells: 40 x 25 is just allowed and 77 x 13 = 1001 is not. 200 x 200 =
    // 40000 would be negative in 16 bits and must still be too many.
    EXPECT_TRUE(hasTooManyCells({27, 1}, {77, 13}));
    EXPECT_TRUE(hasTooManyCells({27, 1}, {200, 200}));
    EXPECT_FALSE(hasTooManyCells({26, 1}, {200, 200}));
}

TEST(Effects, AllEndAtTheLimitsOfSixteenBits) {
    for (std::int16_t effect = 0; effect <= 30; ++effect) {
        for (const std::int16_t grain : {5000, 16384, 32767}) {
            for (const QSize picture : {QSize(1, 1), QSize(320, 240), QSize(32767, 32767)}) {
                EXPECT_NO_THROW(stepsOf({effect, grain, grain}, picture)) << "effect " << effect;
            }
        }
    }
}

TEST(Effects, ALongDelayWrapsAround) {
    using namespace std::chrono_literals;
    // The results fit a product by 5 in signed 16 bits, in units of 0.2 ms: 6553 gives 32765, 6554
    // turns negative and means no pause, and 13108 gives 65540, which wraps to 4, or 0.8 ms.
    EXPECT_EQ(pauseLength(6553), 6553ms);
    EXPECT_EQ(pauseLength(6554), 0ms);
    EXPECT_EQ(pauseLength(13108), 800us);
    EXPECT_EQ(pauseLength(-1), 0ms);
}

TEST(HandleTable, RunsOutAndReusesWhatIsReleased) {
    HandleTable table;
    QWidget window;
    // Handles are 16 bits and 0 means none, so 65535 fit. The same window gets a new one at each
    // call.
    for (int handle = 1; handle <= 65535; ++handle) ASSERT_EQ(table.add(window), handle);
    EXPECT_EQ(table.add(window), 0);
    table.release(7);
    // 7 is free again, so this refusal is due to the width, one more than 32767, and must not use
    // up the handle.
    EXPECT_EQ(table.add(QImage(32768, 1, QImage::Format_Mono)), 0);
    EXPECT_EQ(table.add(window), 7);
}

}  // namespace
