input : ;
