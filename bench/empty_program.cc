// The process floor of a command-line tool: a C++ program that does nothing,
// built and linked as the project's tools are. scripts/compare-peers.sh
// times quillon-dict against it.

int main() { return 0; }
