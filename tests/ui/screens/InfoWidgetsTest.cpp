// The QR code picture (read back with a decoder), the publishing notice and
// the sensitive switch over server types.
#include <gtest/gtest.h>
#include <zbar.h>

#include <set>
#include <string>
#include <vector>

#include "engine/core/Application.h"
#include "engine/core/SceneObject.h"
#include "engine/render/QrCodeWriter.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/UIGrid.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UITable.h"
#include "engine/ui/UITexture.h"
#include "engine/ui/UIWidget.h"
#include "foundation/util/GlobalObjs.h"
#include "startup/res/ResourceManager.h"
#include "support/FrameDriver.h"
#include "support/LogCapture.h"
#include "support/PackedContent.h"
#include "support/Paths.h"
#include "support/SampleContent.h"
#include "support/TempDir.h"
#include "ui/screens/PublishInfoHelper.h"
#include "ui/screens/QrcodeMaker.h"
#include "ui/screens/SensitiveSwitch.h"

namespace client {
namespace {

using engine::SceneObject;

// The texts a decoder finds in the picture, read on a wider white border.
std::vector<std::string> Decode(const engine::Texture2D& picture) {
    // The decoder needs a light border around the code to find it. With 40 pixels on each side a
    // 256 pixel picture becomes 336 wide and high, and the buffer starts out white so the border
    // needs no drawing.
    const int pad = 40, w = picture.width() + 2 * pad, h = picture.height() + 2 * pad;
    std::vector<unsigned char> gray(static_cast<size_t>(w * h), 255);
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x) {
            // Red sits in the top byte of a pixel, then green, blue and alpha; alpha is left out
            // of the brightness.
            std::uint32_t p = picture.GetPixel(x, y);
            // Weighted brightness in whole numbers. The code's blue 0x3294E5FF has red 50, green
            // 148 and blue 229, so (1500 + 8732 + 2519) / 100 gives 127, against 255 for white.
            int lum = (((p >> 24) & 255) * 30 + ((p >> 16) & 255) * 59 + ((p >> 8) & 255) * 11) / 100;
            // The picture is shifted by the border in both directions: its pixel (0, 0) goes to
            // index 40 * 336 + 40 = 13480 for a 256 pixel picture.
            gray[static_cast<size_t>((y + pad) * w + x + pad)] = static_cast<unsigned char>(lum);
        }
    zbar::ImageScanner scanner;
    // ZBAR_NONE addresses all symbologies at once. This switches them all off before QR is
    // switched on, and in the other order QR would end up off too.
    scanner.set_config(zbar::ZBAR_NONE, zbar::ZBAR_CFG_ENABLE, 0);
    scanner.set_config(zbar::ZBAR_QRCODE, zbar::ZBAR_CFG_ENABLE, 1);
    // Y800 means one brightness byte per pixel. The image works on the buffer without copying it,
    // so gray has to stay alive and unchanged until the scan is over.
    zbar::Image image(static_cast<unsigned>(w), static_cast<unsigned>(h), "Y800", gray.data(), gray.size());
    scanner.scan(image);
    std::vector<std::string> out;
    // Texts are copied out as strings and stay valid after the image is gone. A picture with no
    // readable code gives an empty list.
    for (auto s = image.symbol_begin(); s != image.symbol_end(); ++s) out.push_back(s->get_data());
    // Detaches the image from the buffer, which belongs to the vector.
    image.set_data(nullptr, 0);
    return out;
}

// Whether a 7 x 7 finder pattern of module m starts at (x, y): dark ring,
// light ring, dark 3 x 3 centre.
bool FinderAt(const engine::Texture2D& p, int x, int y, int m) {
    // Samples the middle of a module, away from its edges: with m = 11 that is 5 pixels in from
    // its corner.
    auto dark = [&](int mx, int my) {
        // Compares the red byte alone: 50 is the 0x32 of the code's blue, while white has 255. A
        // change of the code's colour has to be carried over here.
        return (p.GetPixel(x + mx * m + m / 2, y + my * m + m / 2) >> 24) == 50;
    };
    // Walks the four sides of the outer ring together, at index 0 and 6 of both axes.
    for (int i = 0; i < 7; ++i)
        if (!dark(i, 0) || !dark(i, 6) || !dark(0, i) || !dark(6, i)) return false;
    // The light ring lies one module further in, so its sides are at 1 and 5 and run from 1 to 5.
    for (int i = 1; i < 6; ++i)
        if (dark(i, 1) || dark(i, 5) || dark(1, i) || dark(5, i)) return false;
    for (int i = 2; i < 5; ++i)
        for (int j = 2; j < 5; ++j)
            if (!dark(i, j)) return false;
    return true;
}

// Packs the sample prefab and the resources table, so that CreateQrcode can load its widget as it
// would from real content. The global game panel is set because the new widget is placed under it.
class QrcodeTest : public ::testing::Test {
protected:
    void SetUp() override {
        const auto sample = testsupport::SourceDir() / "resources/sample";
        content.File("res/uiprefab/Common/QrcodeTexture.prefab",
                     testsupport::ReadText(sample / "res/uiprefab/Common/QrcodeTexture.prefab"));
        content.Table("resources", testsupport::ReadText(sample / "config/essentialconfig/resources.xml"));
        content.Pack();
        gamePanel = SceneObject::Create("GamePanel");
        GlobalObjs::s_gamePanel = gamePanel;
    }
    // The panel pointer is global and would otherwise outlast the panel of this test.
    void TearDown() override { GlobalObjs::s_gamePanel = nullptr; }
    testsupport::FrameDriver frames;
    testsupport::PackedContent content;
    SceneObject* gamePanel = nullptr;
};

TEST_F(QrcodeTest, HelloIsABlueCodeOnWhiteThatReadsBack) {
    SceneObject* obj = QrcodeMaker::CreateQrcode("hello");
    ASSERT_NE(obj, nullptr);
    EXPECT_EQ(obj->parent(), gamePanel);
    auto* texture = obj->GetComponentInChildren<engine::UITexture>(true);
    ASSERT_TRUE(texture && texture->mainTexture);
    EXPECT_EQ(texture->width, 256);
    EXPECT_EQ(texture->height, 256);
    const engine::Texture2D& p = *texture->mainTexture;
    ASSERT_EQ(p.width(), 256);
    ASSERT_EQ(p.height(), 256);
    std::set<std::uint32_t> colours;
    for (int y = 0; y < 256; ++y)
        for (int x = 0; x < 256; ++x) colours.insert(p.GetPixel(x, y));
    // Exactly two colours also means that no module edge was smoothed into shades between them.
    EXPECT_EQ(colours, (std::set<std::uint32_t>{0x3294E5FFu, 0xFFFFFFFFu}));
    // "hello" is a version 1 code: 21 modules and a margin of one on each
    // side, 11 pixels a module, centred.
    const int m = 11, start = (256 - 21 * m) / 2;
    // start is (256 - 231) / 2 = 12. The finders to the right and further along y begin 14 modules
    // on, since 21 - 7 = 14, which is pixel 166.
    EXPECT_TRUE(FinderAt(p, start, start, m));
    EXPECT_TRUE(FinderAt(p, start + 14 * m, start, m));
    EXPECT_TRUE(FinderAt(p, start, start + 14 * m, m));
    // A QR code has finders in three corners. Checking that the fourth has none fixes which way
    // round the code is drawn.
    EXPECT_FALSE(FinderAt(p, start + 14 * m, start + 14 * m, m));
    // Pixel 12 - 5 = 7 lies inside the margin module, which covers pixels 1 to 11.
    EXPECT_EQ(p.GetPixel(start - m / 2, start), 0xFFFFFFFFu) << "the quiet margin";

    engine::Texture2D back;
    // The decoder gets the picture after a trip through PNG, so the encoding is checked along with
    // the code.
    ASSERT_TRUE(back.LoadImage(p.EncodeToPNG()));
    EXPECT_EQ(Decode(back), std::vector<std::string>{"hello"});
}

TEST_F(QrcodeTest, ARefusedTextIsLoggedAndLeavesTheWidgetAlone) {
    testsupport::LogCapture logs;
    // The largest QR code holds 2953 bytes, so 8000 lower-case letters fit in no version.
    const std::string tooLong(8000, 'x');
    EXPECT_EQ(QrcodeMaker::CreateQrcode(tooLong), nullptr);
    EXPECT_TRUE(logs.Contains("QrcodeMaker: no QR code for the text: the text is too long"));
    EXPECT_FALSE(engine::QrCodeWriter::Write("hello", 20, 20).picture) << "too small for 23 modules";

    SceneObject* holder = SceneObject::Create("Holder");
    auto* texture = holder->AddComponent<engine::UITexture>();
    QrcodeMaker::SetQrcode(tooLong, texture);
    // The refused text must not assign a texture. The same widget then takes a valid text, which
    // shows that the refusal leaves it usable.
    EXPECT_EQ(texture->mainTexture, nullptr);
    QrcodeMaker::SetQrcode("https://example.invalid/invite?code=42", texture);
    ASSERT_TRUE(texture->mainTexture);
    EXPECT_EQ(Decode(*texture->mainTexture),
              std::vector<std::string>{"https://example.invalid/invite?code=42"});
}

// PublishInfoHelper keeps the parsed file in a static, so it is reset before and after each test;
// otherwise one test would read the texts of another. The data path points to a temporary folder
// where the tests write their own file.
class PublishInfoTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Application::SetDataPath(dir.str());
        PublishInfoHelper::s_infoJd.reset();
    }
    void TearDown() override {
        engine::Application::SetDataPath("");
        PublishInfoHelper::s_infoJd.reset();
    }
    std::string LabelText() {
        // Drops what was read earlier, so a file rewritten between two calls is really read again.
        PublishInfoHelper::s_infoJd.reset();
        SceneObject* o = SceneObject::Create("PublishLabel");
        auto* label = o->AddComponent<engine::UILabel>();
        // The label starts with a text of its own. An empty result then proves that the component
        // wrote to it, and not that nothing happened.
        label->text = "before";
        o->AddComponent<PublishInfoHelper>();
        frames.Step();
        return label->text;
    }
    testsupport::FrameDriver frames;
    testsupport::TempDir dir;
};

TEST_F(PublishInfoTest, TheLabelShowsTheRuleAndThePublishingText) {
    dir.Write("publishInfo.json", R"({"rule": "Play fair. ", "info": {"velquostar": "Published by us"}})");
    EXPECT_EQ(LabelText(), "Play fair. Published by us");
    EXPECT_EQ(PublishInfoHelper::GetPublishText(), "Published by us");
    // With neither a rule nor a publishing text in the file, both parts count as empty and the
    // label is cleared.
    dir.Write("publishInfo.json", R"({"info": {}})");
    EXPECT_EQ(LabelText(), "");

    testsupport::LogCapture logs;
    dir.Write("publishInfo.json", "not json");
    // A broken file and a missing one both end in an empty label; the log tells the two cases
    // apart.
    EXPECT_EQ(LabelText(), "");
    EXPECT_TRUE(logs.Contains("PublishInfoHelper: publishInfo.json is not a JSON object"));
    std::filesystem::remove(dir / "publishInfo.json");
    EXPECT_EQ(LabelText(), "");
    EXPECT_TRUE(logs.Contains("PublishInfoHelper: no built-in publishInfo.json"));
}

TEST_F(PublishInfoTest, TheBuiltInResourceHasBothTexts) {
    engine::Application::SetDataPath((testsupport::SourceDir() / "resources/builtin").string());
    PublishInfoHelper::ReadInfoJson();
    ASSERT_TRUE(PublishInfoHelper::s_infoJd);
    EXPECT_FALSE(PublishInfoHelper::GetRuleText().empty());
    EXPECT_FALSE(PublishInfoHelper::GetPublishText().empty());
}

TEST(SensitiveSwitchTest, HidesOnTheMarkedServerTypesAndTheTableClosesTheGap) {
    // Goes through 6 types with 16 flag sets each, 96 cases, including types 0 and 5, which no
    // flag covers.
    for (int type = 0; type <= 5; ++type)
        for (int flags = 0; flags < 16; ++flags) {
            const bool f[4] = {(flags & 1) != 0, (flags & 2) != 0, (flags & 4) != 0, (flags & 8) != 0};
            // Flag number type - 1 decides. For type 3 that is bit 2: flags 4 hides it, flags 3
            // does not.
            const bool hidden = type >= 1 && type <= 4 && f[type - 1];
            EXPECT_EQ(SensitiveSwitch::IsHiddenOn(type, f[0], f[1], f[2], f[3]), hidden)
                << "type " << type << " flags " << flags;
        }

    testsupport::FrameDriver frames;
    // The server type comes from a static hook, which the test replaces here and clears at its
    // end.
    SensitiveSwitch::currentServerType = [] { return 3; };
    SceneObject* table = SceneObject::Create("Table");
    auto* t = table->AddComponent<engine::UITable>();
    std::vector<SceneObject*> rows;
    for (int i = 0; i < 3; ++i) {
        SceneObject* row = SceneObject::Create("row" + std::to_string(i), table);
        row->AddComponent<engine::UIWidget>()->SetDimensions(100, 40);
        rows.push_back(row);
    }
    frames.Step();
    // Taken while all three rows show, as the place the third row must move to once the second is
    // hidden.
    const float secondRowY = rows[1]->transform().localPosition().y;
    EXPECT_LT(rows[2]->transform().localPosition().y, secondRowY);
    auto* s = rows[1]->AddComponent<SensitiveSwitch>();
    s->esacpeGuest = false;  // type 3 is the joint operation's: still hidden
    // One frame has to do both: hide the row and lay the table out again.
    frames.Step();
    EXPECT_FALSE(rows[1]->activeSelf());
    EXPECT_FLOAT_EQ(rows[2]->transform().localPosition().y, secondRowY) << "the row below moved up at once";
    (void)t;

    // In a grid the same: the cell closes at once.
    SceneObject* gridObj = SceneObject::Create("Grid");
    auto* grid = gridObj->AddComponent<engine::UIGrid>();
    grid->arrangement = engine::UIGrid::Arrangement::Vertical;
    grid->cellHeight = 50;
    std::vector<SceneObject*> cells;
    for (int i = 0; i < 3; ++i) cells.push_back(SceneObject::Create("cell" + std::to_string(i), gridObj));
    // Lays the cells out by hand, so the second cell has its own place before the first is hidden.
    grid->Reposition();
    const float secondCellY = cells[1]->transform().localPosition().y;
    SensitiveSwitch::currentServerType = [] { return 1; };
    // The flags keep their defaults here, and those hide the cell on type 1.
    cells[0]->AddComponent<SensitiveSwitch>();
    frames.Step();
    EXPECT_FALSE(cells[0]->activeSelf());
    EXPECT_FLOAT_EQ(cells[1]->transform().localPosition().y, 0) << "the first cell now";
    // Without this the check above would prove nothing, as the second cell might have stood at 0
    // from the start.
    EXPECT_NE(secondCellY, 0);
    SensitiveSwitch::currentServerType = nullptr;
}

}  // namespace
}  // namespace client
