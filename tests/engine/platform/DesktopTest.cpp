/*
 * Offers five addresses without a proper web scheme, the empty one included, and expects each to
 * be refused and logged.
 */
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/platform/Desktop.h"

TEST(DesktopTest, RefusesAddressesThatAreNotWebPages) {
  engine::LogCapture log;
  for (const char* url : {"file:///etc/passwd", "javascript:alert(1)", "ftp://example.org", "", "HTTPS//x"}) {
    EXPECT_FALSE(engine::Desktop::OpenUrl(url)) << url;
  }
  EXPECT_EQ(log.Count("refusing to open"), 5u);
}
