// Texts the check must tell apart: 注释 in a comment is no text.
/* 也不是 */
const char* marked = AMP_TEXT("Check", "已标记");
const char* looked_up = qui("Check", cond ? "左" : "右");
void name() { box->setObjectName(QStringLiteral("对象名")); }
const char* named_again = "对象名";
const char* listed = "文件词";
const char* shown = "未标记";
const char* in_call = show(QStringLiteral("调用中"));
const char* raw = R"x(原文")x";
const char quote = '"';
const char* after_quote = "引号后";
