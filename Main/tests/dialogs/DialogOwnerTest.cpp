// A dialog held by a sink may go with its Qt parent first; the sink must then not
// delete it again.
#include "ui/CDialogOwner.h"
#include "Main/tests/dialogs/DialogTestSupport.h"
#include "ui/VXDialog.h"
#include "ui/VXFactory.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

struct CountingSink : IVXDialogEvent {
    void Dlg_OnInit(int) override {}
    void Dlg_Destroy() override { ++destroyed; }
    int destroyed = 0;
};

TEST(DialogOwner, ParentGoesFirstOrOwnerDeletes)
{
    CountingSink sink;
    {
        auto parent = std::make_unique<QWidget>();
        CDialogOwner owner;
        owner.Reset(CreateVXDialog(&sink, parent.get(), 0));
        ASSERT_TRUE(owner);
        parent.reset();  // Qt deletes the dialog with its parent
        EXPECT_FALSE(owner);
        EXPECT_EQ(owner.Get(), nullptr);
    }
    EXPECT_EQ(sink.destroyed, 1);

    {
        CDialogOwner owner;
        owner.Reset(CreateVXDialog(&sink, nullptr, 0));
        ASSERT_TRUE(owner);
        owner.Reset(CreateVXDialog(&sink, nullptr, 0));  // the first one is deleted
        EXPECT_EQ(sink.destroyed, 2);
    }
    EXPECT_EQ(sink.destroyed, 3);
}

} // namespace
