#include <gtest/gtest.h>

#include "core/http_client.h"
#include "core/update_page.h"

namespace dovrin {
namespace {

TEST(UpdatePage, VersionsComparePartByPartAsNumbers) {
  struct Case {
    const char* a;
    const char* b;
    int order;
  };
  const Case cases[] = {
      {"26.7.18", "26.7.19", -1}, {"26.7.19", "26.8", -1}, {"26.8", "26.8.0", 0},   {"26.8.0", "27.0", -1},
      {"26.10", "26.9", 1},       {"27", "26.99.99", 1},   {"26.x", "26.0", 0},    {"4294967296.1", "0.1", 0},
      {"4294967295", "4294967294", 1}, {"", "0", 0},       {"1..2", "1.0.2", 0},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(compare_versions(c.a, c.b), c.order) << c.a << " vs " << c.b;
    EXPECT_EQ(compare_versions(c.b, c.a), -c.order) << c.b << " vs " << c.a;
  }
}

TEST(UpdatePage, ListedVersionsAreDigitsAndDotsWithTwoPartsOrMore) {
  for (const char* accepted : {"26.8", "26.8.1", "0.0", "1.2.3.4"}) EXPECT_TRUE(is_listed_version(accepted)) << accepted;
  for (const char* refused : {"27", "v26.8", "26.8-beta", "", ".", "26.", ".8", "26..8", "26 .8"}) {
    EXPECT_FALSE(is_listed_version(refused)) << refused;
  }
}

TEST(UpdatePage, ReadsEveryFormOfThePage) {
  struct Case {
    const char* title;
    std::string page;
    VersionListing expected;
  };
  const Case cases[] = {
      {"list item", "<ul><li class=\"v\"> Dovrin : 26.8 </li><LI>Other: 1.2</LI></ul>",
       {{"Dovrin", "26.8"}, {"Other", "1.2"}}},
      {"bullet lines", "Versions\n- Dovrin: 26.8.1\r\n* Velmar Calculators : 3.4\n-NoSpace:1.0\n",
       {{"Dovrin", "26.8.1"}, {"Velmar Calculators", "3.4"}, {"NoSpace", "1.0"}}},
      {"table rows", "<table><TR><td>Dovrin</td>\n<td class=x> 27.0 </td></tr></table>", {{"Dovrin", "27.0"}}},
      {"assignment lines", "Dovrin = 26.9\nbroken = 26\nname with spaces=1.0.0", {{"Dovrin", "26.9"}, {"name with spaces", "1.0.0"}}},
      // Text members count as entries too, "version" among them.
      {"JSON products", R"({"products": [{"name": "Dovrin", "version": "27.0"}]})",
       {{"Dovrin", "27.0"}, {"version", "27.0"}}},
      {"JSON product beats name", R"([{"product": "Dovrin", "name": "Ignored", "version": "26.8"}])",
       {{"Dovrin", "26.8"}, {"version", "26.8"}}},
      {"JSON text members", R"({"Dovrin": "26.8", "versions": {"Other": " 2.0 "}, "n": 5, "v": "x"})",
       {{"Dovrin", "26.8"}, {"Other", "2.0"}}},
      {"letter case is kept", "<li>dovrin: 26.8</li>", {{"dovrin", "26.8"}}},
      {"single-part and prefixed versions are skipped", "- Dovrin: 27\n- Other: v1.0\n<li>Third: 1.0b</li>", {}},
      {"later entries replace earlier ones", "<li>Dovrin: 26.8</li>\n- Dovrin: 26.9\nDovrin = 26.7.20",
       {{"Dovrin", "26.7.20"}}},
      {"patterns come after the JSON walk", R"({"Dovrin": "26.8", "x": "<li>Dovrin: 26.9</li>"})",
       {{"Dovrin", "26.9"}}},
      {"no name", "= 1.2\n<li>: 26.8</li>", {}},
      {"malformed UTF-8 is read as text", "\xFF\xFE<li>Dovrin: 26.8</li>\xC3", {{"Dovrin", "26.8"}}},
  };
  for (const Case& c : cases) EXPECT_EQ(read_versions_page(c.page), c.expected) << c.title;
}

TEST(UpdatePage, HostileLongPagesAreReadWhole) {
  // Lines that start a bullet or an assignment but never finish one, and unclosed list
  // items: a backtracking matcher would rescan the rest of the page from each of them.
  std::string page;
  while (page.size() < 2'000'000) page += "- a\n= b\n<li>";
  page += "\nDovrin = 26.8";
  EXPECT_EQ(read_versions_page(page), (VersionListing{{"Dovrin", "26.8"}}));

  const std::string nested = std::string(100'000, '[') + std::string(100'000, ']');
  EXPECT_TRUE(read_versions_page(nested).empty());
}

TEST(UpdatePage, OnlyHttpsOrLoopbackHttpIsFetched) {
  const std::pair<const char*, bool> cases[] = {
      {"https://vendor.example/software-versions/", true},
      {"http://127.0.0.1:8080/software-versions/", true},
      {"http://127.8.9.10/x", true},
      {"http://localhost:1/x", true},
      {"http://[::1]:99/x", true},
      {"http://vendor.example/software-versions/", false},
      {"http://127.0.0.1.evil.example/x", false},
      {"http://128.0.0.1/x", false},
      {"file:///etc/passwd", false},
      {"ftp://127.0.0.1/x", false},
      {"https:///no-host", false},
      {"not a url", false},
  };
  for (const auto& [url, permitted] : cases) EXPECT_EQ(is_permitted_url(url), permitted) << url;
}

}  // namespace
}  // namespace dovrin
