/*
 * Checks the trace lines a task emits on its way through a queue, and the debug output channel
 * that carries them. The fixture installs a sink that collects every line, then PostAndRun sends
 * one described task through post, execution and destruction. Expected lines are rebuilt from the
 * task's address and padded labels. The trace switch, trace level and sink are global, so the
 * fixture resets them after each test.
 */
#include "platform/DebugOutput.h"
#include "runtime/CVXTaskQueue.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

using namespace CorvaneBase;

namespace {

// Captures the debugger output and restores the trace settings afterwards.
class TaskTraceTest : public testing::Test {
protected:
    void SetUp() override
    {
        // The sink captures this fixture, so TearDown must put the saved one back before the
        // fixture is destroyed.
        m_previous = SetDebugOutputSink([this](const char* text) { m_lines.push_back(text); });
    }
    void TearDown() override
    {
        SetDebugOutputSink(m_previous);
        g_bTaskTrace = 0;
        SetTaskTraceLevel(1);
    }

    // Posts one task through a queue and runs it, as a loop does.
    void PostAndRun(int loopId, int level)
    {
        CVXTaskQueue queue;
        std::shared_ptr<CVXTask> task = MakeTask([] {});
        // Taken now because the task no longer exists when the expected lines are built.
        m_address = Address(task.get());
        SetTaskInfo(task, loopId, ".\\Main\\ZEL_CLoginDevEventImp", 42, "&CLoginDevLogic::Task_StartLoginDev",
                    "CLoginDevEventImp::OnBtnOK", level);
        queue.Push(task);
        // Gives up the local reference so that the task dies during this call, while its Destroy
        // line can still be captured.
        task.reset();
        queue.ProcessOne();
    }

    static std::string Address(const void* p)
    {
        char buf[32];
        std::snprintf(buf, sizeof(buf), "%p", p);
        return buf;
    }

    std::string Head(const char* loop, const char* label) const
    {
        return "[TaskInfo--" + m_address + "]--|\xA1\xBE" + Pad(loop) + "\xA1\xBF|\xA1\xBE" + Pad(label) + "\xA1\xBF|";
    }
    // Cuts or fills to exactly 15 characters: "PostMessage" has 11 and gets four blanks.
    static std::string Pad(const std::string& s)
    {
        std::string r = s.substr(0, 15);
        r.resize(15, ' ');
        return r;
    }
    // The kind of each captured line, by its label.
    std::vector<std::string> Kinds() const
    {
        // A line without a known label adds nothing here, so callers that must rule out extra
        // lines also compare the size of m_lines.
        std::vector<std::string> kinds;
        for (const std::string& line : m_lines)
            for (const char* k : {"PostMessage", "Queue Cost", "Execute Cost", "Destroy"})
                if (line.find(Pad(k)) != std::string::npos)
                    kinds.push_back(k);
        return kinds;
    }

    std::vector<std::string> m_lines;
    std::string m_address;
    DebugOutputSink m_previous;
};

} // namespace

TEST_F(TaskTraceTest, LinesWrittenPerSwitchAndLevel)
{
    struct Case {
        int traceOn;
        int traceLevel;
        int taskLevel;
        std::vector<std::string> kinds;
    };
    // A task is traced when the switch is on and its level does not exceed the trace level: 3
    // against 2 prints nothing, nor does 1 against 0. Trace level 1 gives two lines, and level 2
    // adds the queue cost and the destruction.
    const Case cases[] = {
        {0, 2, 1, {}},
        {1, 1, 1, {"PostMessage", "Execute Cost"}},
        {1, 2, 1, {"PostMessage", "Queue Cost", "Execute Cost", "Destroy"}},
        {1, 2, 3, {}},
        {1, 0, 1, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "switch " << c.traceOn << " level " << c.traceLevel << " task "
                                        << c.taskLevel);
        m_lines.clear();
        g_bTaskTrace = c.traceOn;
        SetTaskTraceLevel(c.traceLevel);
        PostAndRun(3, c.taskLevel);
        EXPECT_EQ(Kinds(), c.kinds);
        EXPECT_EQ(m_lines.size(), c.kinds.size());
    }
}

TEST_F(TaskTraceTest, LineFormats)
{
    g_bTaskTrace = 1;
    SetTaskTraceLevel(2);
    PostAndRun(3, 1);
    ASSERT_EQ(m_lines.size(), 4u);
    EXPECT_EQ(m_lines[0], Head("ML_SDK", "PostMessage") +
                              "             |<&CLoginDevLogic::Task_StartLoginDev> called by "
                              "<CLoginDevEventImp::OnBtnOK> at file .\\Main\\ZEL_CLoginDevEventImp, line 42.\n");
    for (int i : {1, 2}) {
        const std::string head = Head("ML_SDK", i == 1 ? "Queue Cost" : "Execute Cost");
        ASSERT_EQ(m_lines[i].compare(0, head.size(), head), 0) << m_lines[i];
        // The measured time varies, so only its 13-character column and unit are checked. The
        // other two kinds fill that column with blanks.
        std::string cost = m_lines[i].substr(head.size(), 13);
        EXPECT_EQ(cost.size(), 13u);
        EXPECT_NE(cost.find(" ms"), std::string::npos) << cost;
        EXPECT_EQ(m_lines[i].substr(head.size() + 13), "|<&CLoginDevLogic::Task_StartLoginDev>.\n");
    }
    EXPECT_EQ(m_lines[3], Head("ML_SDK", "Destroy") + "             |<&CLoginDevLogic::Task_StartLoginDev>.\n");
}

TEST_F(TaskTraceTest, UnknownLoopIdsPrintUnknown)
{
    g_bTaskTrace = 1;
    SetTaskTraceLevel(1);
    PostAndRun(7, 1);
    ASSERT_FALSE(m_lines.empty());
    EXPECT_EQ(m_lines[0].compare(0, Head("UNKNOWN", "PostMessage").size(), Head("UNKNOWN", "PostMessage")), 0);
    const std::pair<int, const char*> names[] = {{1, "ML_MAIN"}, {2, "ML_HELPER"}, {3, "ML_SDK"},
                                                 {4, "ML_LOG"},  {0, "UNKNOWN"},   {7, "UNKNOWN"}};
    for (const auto& n : names)
        EXPECT_EQ(LoopNameOf(n.first), n.second);
}

TEST_F(TaskTraceTest, WithTheSwitchOffTheRecordStaysEmpty)
{
    g_bTaskTrace = 0;
    std::shared_ptr<CVXTask> task = MakeTask([] {});
    SetTaskInfo(task, 3, "file", 9, "&A::B", "C::D", 1);
    EXPECT_EQ(task->GetLoopId(), 0);
    EXPECT_EQ(task->GetLine(), 0);
    EXPECT_EQ(task->GetFile(), "");
    EXPECT_EQ(task->GetTaskName(), "");
    EXPECT_EQ(task->Execute(), 1);
    EXPECT_TRUE(m_lines.empty());
}

TEST_F(TaskTraceTest, LongTaskNamesAreCutToTheLineBuffer)
{
    g_bTaskTrace = 1;
    SetTaskTraceLevel(1);
    CVXTaskQueue queue;
    std::shared_ptr<CVXTask> task = MakeTask([] {});
    SetTaskInfo(task, 1, std::string(600, 'f'), 1, std::string(600, 'n'), "c", 1);
    queue.Push(task);
    task.reset();
    queue.ProcessOne();
    ASSERT_EQ(m_lines.size(), 2u);
    // The post line stops at 255 characters and the execute line at 511, which is what 256- and
    // 512-byte buffers hold beside a terminator.
    EXPECT_EQ(m_lines[0].size(), 255u);
    EXPECT_EQ(m_lines[1].size(), 511u);
}

TEST(DebugOutput, WritesNothingWithoutASinkAndFormatsLinesForOne)
{
    const char* value = std::getenv("KW_DEBUG_OUTPUT");
    if (value && std::string(value) == "1")
        GTEST_SKIP() << "KW_DEBUG_OUTPUT=1 sends the stream to stderr";
    DebugOutputSink previous = SetDebugOutputSink(nullptr);
    testing::internal::CaptureStderr();
    OutputDebugStringA("1\r");
    DebugOutputLine("ClearVecTask----");
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");

    std::vector<std::string> lines;
    SetDebugOutputSink([&lines](const char* text) { lines.push_back(text); });
    DebugOutputLine("%s %d", "path", 7);
    DebugOutputLine("%s", std::string(2000, 'x').c_str());
    // Restored before the assertions, because a failing ASSERT returns at once and would leave a
    // sink that refers to the dead vector.
    SetDebugOutputSink(previous);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0], "path 7\n");
    // The 2000 characters are cut to 1023 so that the newline still fits.
    EXPECT_EQ(lines[1].size(), 1024u);
    EXPECT_EQ(lines[1].back(), '\n');
}
