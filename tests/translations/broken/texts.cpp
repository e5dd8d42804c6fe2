// Texts the broken translation below gets wrong.
const char* kept = AMP_TEXT("Check", "第%1个");
const char* untranslated = AMP_TEXT("Check", "未译");
