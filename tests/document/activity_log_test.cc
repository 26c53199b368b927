/*
 * Checks that ActivityLog keeps lines by index, joins them with CR LF and passes them to a sink,
 * and that keeping can be switched off without silencing the sink.
 */
#include "document/activity_log.h"

#include <gtest/gtest.h>

#include <vector>

namespace vorerudiv {
namespace {

struct RecordingSink : LogSink {
  // Copies the text, since a view need not stay valid after the call.
  void lineAppended(std::string_view line) override { lines.emplace_back(line); }
  std::vector<std::string> lines;
};

TEST(ActivityLog, KeepsLinesInOrderAndTellsItsSink) {
  ActivityLog log;
  RecordingSink sink;
  log.append("before the sink");
  // Set only after the first line: earlier lines are not replayed, so the sink ends with three
  // lines and the log with four.
  log.setSink(&sink);
  log.append("Loading...");
  log.append("");
  log.append("Loaded ", "car.ldr");
  ASSERT_EQ(log.count(), 4u);
  EXPECT_EQ(log.line(0), "before the sink");
  EXPECT_EQ(log.line(1), "Loading...");
  EXPECT_EQ(log.line(2), "");
  EXPECT_EQ(log.line(3), "Loaded car.ldr");
  EXPECT_EQ(sink.lines, (std::vector<std::string>{"Loading...", "", "Loaded car.ldr"}));
  EXPECT_EQ(log.bytes(), "before the sink\r\nLoading...\r\n\r\nLoaded car.ldr\r\n");
  EXPECT_EQ(ActivityLog().bytes(), "");
}

TEST(ActivityLog, LinesNotKeptStillReachTheSink) {
  ActivityLog log;
  RecordingSink sink;
  log.setSink(&sink);
  log.append("kept");
  // From here lines reach the sink but not count, line or bytes, so "Finished task." gets index 1.
  log.setKept(false);
  log.append("Check Line ", "0");
  log.append("Searching for ", "x.nfo");
  log.setKept(true);
  log.append("Finished task.");
  EXPECT_EQ(sink.lines, (std::vector<std::string>{"kept", "Check Line 0", "Searching for x.nfo", "Finished task."}));
  ASSERT_EQ(log.count(), 2u);
  EXPECT_EQ(log.line(1), "Finished task.");
  EXPECT_EQ(log.bytes(), "kept\r\nFinished task.\r\n");
}

}  // namespace
}  // namespace vorerudiv
