// Fontconfig links its tables by offsets, which the leak check can't follow, so it would report them as lost.
extern "C" const char* __lsan_default_suppressions()
{
    return "leak:libfontconfig\n";
}

extern "C" const char* __lsan_default_options()
{
    return "print_suppressions=0";
}
