// A program that does nothing. The build links each layer library into one of
// these whole (every object of it) with the layers below it, so that a call or
// a data reference to a symbol that only a higher layer defines fails the link
// ("undefined reference"): see CMakeLists.txt, "a call or a data reference that
// reaches up".
int main() { return 0; }
