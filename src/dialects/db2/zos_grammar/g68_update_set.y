/* The SET list of UPDATE, of DELETE ... INCLUDE (...) SET and of the
   matched branch of MERGE: the assignments of the SET statement, one
   RPN_AssignList with the "parallel" category. */

assignment_clause
    : assignment_list
    ;
