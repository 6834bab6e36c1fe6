#pragma once

// Runs the current test again, alone, in a child that has dropped from root to the user
// "nobody", from a copy of this program in a folder that user can reach; the child's verdict
// is the test's. Skips when there is no such user or root may not drop to it here. For a test
// of what permissions forbid, which do not bind root: call it and return when geteuid() is 0.
void RunAsNobody();
