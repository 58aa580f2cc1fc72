#pragma once
// Text placed in HTML or XML: the characters that markup would read as its own.
#include <string>
#include <string_view>

namespace tintlace {

// The text with "&", "<", ">" and '"' written as character references.
std::string escapeXml(std::string_view text);

// The text as it may stand inside an HTML comment (<!--text-->) without ending it: every ">"
// written "&gt;", and every "-" that follows another "-" or ends the text written "&#45;", so
// that no "--" (and so no "-->", "--!>" or "<!--") stands in it and it never runs into the
// closing "-->". A comment is never decoded: the references are what a reader of the source
// sees. Other text is as it is.
std::string escapeCommentText(std::string_view text);

// Whether an attribute value can stand without quotation marks: it is not empty and holds
// no blank of HTML (space, tab, line feed, form feed, carriage return) and none of " ' = < > `.
bool allowsUnquotedAttribute(std::string_view value);

} // namespace tintlace
