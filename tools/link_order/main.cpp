// Nothing runs this program. Linking a whole layer into it, with only the layers below that one, fails when the layer
// calls code above it.
int main()
{
    return 0;
}
