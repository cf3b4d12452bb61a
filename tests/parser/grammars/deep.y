/* Nested empty rules: the expected-token simulation needs more than 20
   states beyond the stack it starts from. */
%token ID 300
%token DEEP Y Z
%%
deep : DEEP n1 | DEEP Y Y ;
n1 : e1 n2 ;
n2 : e2 n3 ;
n3 : e3 n4 ;
n4 : e4 n5 ;
n5 : e5 n6 ;
n6 : e6 n7 ;
n7 : e7 n8 ;
n8 : e8 n9 ;
n9 : e9 n10 ;
n10 : e10 n11 ;
n11 : e11 n12 ;
n12 : e12 n13 ;
n13 : e13 n14 ;
n14 : e14 n15 ;
n15 : e15 n16 ;
n16 : e16 n17 ;
n17 : e17 n18 ;
n18 : e18 n19 ;
n19 : e19 n20 ;
n20 : e20 n21 ;
n21 : e21 n22 ;
n22 : e22 n23 ;
n23 : e23 n24 ;
n24 : e24 n25 ;
n25 : e25 ID ;
e1 : ;
e2 : ;
e3 : ;
e4 : ;
e5 : ;
e6 : ;
e7 : ;
e8 : ;
e9 : ;
e10 : ;
e11 : ;
e12 : ;
e13 : ;
e14 : ;
e15 : ;
e16 : ;
e17 : ;
e18 : ;
e19 : ;
e20 : ;
e21 : ;
e22 : ;
e23 : ;
e24 : ;
e25 : ;
%%
